import QtQuick
import Caldmere

// The store's backdrop, one frame per tab: 1 power-ups, 2 tokens, 3 coins, 4 keys, 5 collections,
// 6 boosts. Each tab tints the glow behind its goods.
Clip {
    id: backdrop
    width: 860; height: 638
    totalFrames: 6
    readonly property var tints: ["#3D8BF0", "#F32948", "#FFC629", "#FFC629", "#4FC12E", "#D03CCD"]
    readonly property color tint: tints[Math.max(0, Math.min(5, currentFrame - 1))]
    Panel {
        anchors.fill: parent
        radius: 18
    }
    Box {
        objectName: "contentPanel"
        x: 14; y: 70
        width: parent.width - 28; height: parent.height - 84
        radius: 14
        // The panel's own blue from top to foot, the tab's tint only a touch of it at the top.
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.tint("#1A3A8C", Qt.rgba(backdrop.tint.r, backdrop.tint.g, backdrop.tint.b, 0.12)) }
            GradientStop { position: 0.6; color: "#13307A" }
            GradientStop { position: 1.0; color: Theme.panelBottom }
        }
        border.color: Qt.rgba(1, 1, 1, 0.12); border.width: 1
    }
}
