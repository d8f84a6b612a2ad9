import QtQuick
import Caldmere

// The profile's backdrop, one frame per tab: 1 account, 2 collections, 3 achievements,
// 4 subscription. Each tab tints the glow behind its page.
Clip {
    id: backdrop
    width: 800; height: 560
    totalFrames: 4
    readonly property var tints: ["#3D8BF0", "#4FC12E", "#FFC629", "#D03CCD"]
    readonly property color tint: tints[Math.max(0, Math.min(3, currentFrame - 1))]
    Panel {
        anchors.fill: parent
        radius: 18
    }
    Box {
        x: 14; y: 66
        width: parent.width - 28; height: parent.height - 80
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(backdrop.tint.r, backdrop.tint.g, backdrop.tint.b, 0.30) }
            GradientStop { position: 0.6; color: Qt.rgba(0, 0.1, 0.3, 0.35) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0.05, 0.2, 0.55) }
        }
        border.color: Qt.rgba(1, 1, 1, 0.12); border.width: 1
    }
}
