import QtQuick
import Caldmere

// The close button of the popups: a red disc with a white cross; frame 3 is pressed.
Clip {
    width: 26; height: 26
    totalFrames: 4
    GlossButton {
        anchors.fill: parent
        radius: width / 2
        color: Theme.columns[1]
        lit: parent.currentFrame === 2
        pressed: parent.currentFrame === 3
        inactive: parent.currentFrame === 4
    }
    Repeater {
        model: [45, -45]
        Box {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: parent.currentFrame === 3 ? 0 : -1 // qmllint disable type
            width: parent.width * 0.56; height: Math.max(2, parent.height * 0.14)
            radius: height / 2
            rotation: modelData
            color: Theme.white
            border.color: "#7A0D1D"
            border.width: 0.5
        }
    }
}
