import QtQuick
import Caldmere

// The chest that opens: it rests shut on frame 1, shakes, and its lid flies open by frame 54,
// where the frame that plays it stops and shows the prize.
Clip {
    id: symbol
    width: 70; height: 64
    totalFrames: 60
    labels: { "rest": 1, "shake": 2, "open": 40, "opened": 54 }
    readonly property int f: currentFrame
    ChestArt {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 66; height: 56
        rotation: symbol.f > 1 && symbol.f < 40 ? Math.sin(symbol.f * 1.7) * 6 : 0
        lidOpen: symbol.f < 40 ? 0 : Math.min(1, (symbol.f - 40) / 14)
    }
    Repeater {
        model: 6
        Box {
            visible: symbol.f >= 44
            readonly property real t: Math.min(1, (symbol.f - 44) / 16)
            x: symbol.width / 2 + Math.cos(index * 1.05) * 34 * t - 4
            y: 22 - Math.sin(index * 1.05) * 26 * t - 4
            width: 8; height: 8; radius: 4
            color: index % 2 ? Theme.gold : Theme.white
            opacity: 1 - t * 0.6
        }
    }
}
