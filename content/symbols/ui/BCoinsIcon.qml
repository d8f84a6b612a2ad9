import QtQuick
import Caldmere

// A gold coin: dark rim, bright face, an inner ring and a star stamped in the middle.
Clip {
    width: 58; height: 58
    totalFrames: 1
    Box { anchors.fill: parent; radius: width / 2; color: "#A87A00" }
    Box {
        anchors.fill: parent; anchors.margins: 4
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FFE98A" }
            GradientStop { position: 1.0; color: "#F2A900" }
        }
    }
    Box {
        anchors.fill: parent; anchors.margins: 12
        radius: width / 2
        color: "transparent"
        border.color: "#C98A00"; border.width: 3
    }
    KitShape {
        anchors.centerIn: parent
        width: 22; height: 22
        kind: KitShape.Star
        color: "#C98A00"
    }
    Box { x: 12; y: 8; width: 16; height: 7; radius: 4; rotation: -30; color: Qt.rgba(1, 1, 1, 0.55) }
}
