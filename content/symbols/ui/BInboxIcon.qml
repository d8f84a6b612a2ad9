import QtQuick
import Caldmere

// The inbox: a cream envelope with its flap folded down and a red heart seal; frame 3 is pressed.
Clip {
    id: icon
    width: 44; height: 44
    totalFrames: 4
    GlossButton {
        anchors.fill: parent
        radius: 10
        color: "#5B7FD6"
        lit: icon.currentFrame === 2
        pressed: icon.currentFrame === 3
    }
    Item {
        id: envelope
        anchors.centerIn: parent
        anchors.verticalCenterOffset: icon.currentFrame === 3 ? 1 : -2
        width: icon.width * 0.62; height: width * 0.7
        clip: true
        Box {
            anchors.fill: parent
            radius: 3
            color: Theme.cardCream
            border.color: "#C9B58A"; border.width: 1
        }
        // The flap: two folds meeting a little below the middle.
        Repeater {
            model: [1, -1]
            Rectangle {
                width: envelope.width * 0.72; height: 2
                color: "#C9B58A"
                x: modelData > 0 ? -envelope.width * 0.06 : envelope.width * 0.34
                y: envelope.height * 0.28
                rotation: modelData * 34
                transformOrigin: modelData > 0 ? Item.Left : Item.Right
            }
        }
        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            y: envelope.height * 0.42
            width: envelope.width * 0.26; height: width
            radius: width / 2
            color: Theme.columns[1]
            border.color: "#8E0F22"; border.width: 1
            Text {
                anchors.centerIn: parent
                text: "\u2665"
                color: Theme.white
                font.pixelSize: parent.height * 0.7
            }
        }
    }
}
