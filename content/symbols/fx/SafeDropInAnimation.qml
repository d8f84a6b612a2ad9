import QtQuick
import Caldmere

// A treasure chest that drops onto its square and settles, faint so that the number reads through.
Clip {
    id: clip
    width: 80; height: 80
    totalFrames: 60
    readonly property real t: Math.min(1, currentFrame / 18)
    Item {
        x: 14; width: 52; height: 42
        y: 22 - 40 * (1 - clip.t)
        opacity: 0.55
        Box { y: 14; width: parent.width; height: 28; radius: 4; color: "#8B3106"; border.color: "#5A1F03"; border.width: 2 }
        Box { width: parent.width; height: 18; radius: 8; color: "#B5490F"; border.color: "#5A1F03"; border.width: 2 }
        Box { x: parent.width / 2 - 6; y: 10; width: 12; height: 14; radius: 3; color: Theme.gold }
    }
}
