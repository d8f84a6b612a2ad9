import QtQuick
import Caldmere

// One golden key: a round bow with a hole, the shank and two bits, lying across.
Item {
    id: key
    width: 60; height: 30
    readonly property real bow: key.height
    Box {
        x: 0; y: 0
        width: key.bow; height: key.bow
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FFE98A" }
            GradientStop { position: 1.0; color: "#E09A00" }
        }
        border.color: "#9C6A00"; border.width: Math.max(1, key.height * 0.07)
        Box {
            anchors.centerIn: parent
            width: parent.width * 0.36; height: width
            radius: width / 2
            color: "#7A5200"
        }
    }
    Box {
        x: key.bow * 0.9; y: key.height * 0.38
        width: key.width - key.bow * 0.9; height: key.height * 0.24
        radius: height / 3
        color: "#F2B400"
        border.color: "#9C6A00"; border.width: Math.max(1, key.height * 0.05)
    }
    Repeater {
        model: 2
        Rectangle {
            x: key.width - key.width * (0.1 + index * 0.16); y: key.height * 0.55
            width: key.width * 0.09; height: key.height * (index === 0 ? 0.34 : 0.26)
            color: "#F2B400"
            border.color: "#9C6A00"; border.width: Math.max(1, key.height * 0.05)
        }
    }
}
