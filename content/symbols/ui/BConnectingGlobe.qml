import QtQuick
import Caldmere

// The connecting globe: a blue sphere whose meridians turn, and a signal above it whose rings pulse
// outwards. Both are clips of their own, played and stopped together with the globe.
Clip {
    id: globe
    width: 72; height: 84
    totalFrames: 1

    Box {
        x: 0; y: 12
        width: 72; height: 72
        radius: width / 2
        border.color: Theme.ink
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#5FB4FF" }
            GradientStop { position: 1.0; color: "#1A4FA8" }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 8; height: 2
            color: "#CFE8FF"
            opacity: 0.8
        }
    }

    // Three meridians, each a thin ellipse whose width follows its turn: 24 frames a round.
    Clip {
        id: meridians
        objectName: "meridians"
        x: 4; y: 16
        width: 64; height: 64
        totalFrames: 24
        loops: true
        Repeater {
            model: 3
            Rectangle {
                readonly property real turn: (meridians.currentFrame - 1) / meridians.totalFrames + index / 3
                x: (meridians.width - width) / 2
                width: Math.max(2, meridians.width * Math.abs(Math.cos(turn * Math.PI)))
                height: meridians.height
                radius: width / 2
                color: "transparent"
                border.color: "#CFE8FF"
                border.width: 2
                opacity: 0.85
            }
        }
    }

    // The signal: a gold dot with two rings that grow and fade, 12 frames a pulse.
    Clip {
        id: signal
        objectName: "signal"
        x: 24; y: 0
        width: 24; height: 24
        totalFrames: 12
        loops: true
        readonly property real grow: (currentFrame - 1) / (totalFrames - 1)
        Repeater {
            model: 2
            Rectangle {
                readonly property real step: (signal.grow + index / 2) % 1
                x: (signal.width - width) / 2; y: (signal.height - height) / 2
                width: 8 + 16 * step; height: width
                radius: width / 2
                color: "transparent"
                border.color: Theme.gold
                border.width: 2
                opacity: 1 - step
            }
        }
        Box {
            anchors.centerIn: parent
            width: 8; height: 8
            radius: 4
            color: Theme.gold
        }
    }
}
