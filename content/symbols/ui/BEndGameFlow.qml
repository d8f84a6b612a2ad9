import QtQuick
import Caldmere

// The end-of-game popup's backdrop: a slow burst of light with a few sparkles at its edge.
Clip {
    id: flow
    width: 420; height: 420
    totalFrames: 72
    autoPlay: true
    loops: false
    Burst {
        anchors.fill: parent
        rotation: flow.currentFrame * 2.5
        color: Qt.rgba(1, 0.85, 0.3, 0.22)
    }
    Repeater {
        model: 5
        Sparkle {
            readonly property real a: index * 1.256 + flow.currentFrame * 0.04
            x: flow.width / 2 + Math.cos(a) * 170 - 12
            y: flow.height / 2 + Math.sin(a) * 170 - 12
            width: 24; height: 24
        }
    }
}
