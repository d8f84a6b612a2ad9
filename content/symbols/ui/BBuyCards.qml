import QtQuick
import Caldmere

// A buy-cards button: frame 1 a gold ticket with a fan of cards waiting to be bought; from frame 2
// the fan settles into the bought look, a green tick stamped over it (frames 2 to 8 the stamp).
Clip {
    id: symbol
    width: 118; height: 96
    totalFrames: 8
    loops: false
    readonly property bool bought: currentFrame > 1
    readonly property real stamp: bought ? Math.min(1, (currentFrame - 1) / 7) : 0
    GlossButton {
        id: face
        anchors.fill: parent
        color: symbol.bought ? Theme.goGreen : Theme.gold
    }
    Repeater {
        model: 3
        Box {
            x: symbol.width / 2 - 17 + (index - 1) * 15
            y: 14
            width: 34; height: 42
            radius: 5
            rotation: (index - 1) * 12
            color: Theme.cardCream
            border.color: Qt.darker(face.tone, 1.6)
            border.width: 2
            Box {
                width: parent.width - 8; height: 8
                x: 4; y: 4; radius: 2
                color: Theme.columns[index + 1]
            }
        }
    }
    Box {
        visible: symbol.bought
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: 40; height: 40; radius: 20
        scale: 0.6 + 0.4 * symbol.stamp
        color: Theme.white
        border.color: Qt.darker(Theme.goGreen, 1.6)
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: "\u2714"
            color: Theme.goGreen
            font.pixelSize: 26
            font.bold: true
        }
    }
}
