import QtQuick
import Caldmere

// A gold coin that drops onto its square with a bounce, faint so that the number reads through.
Clip {
    id: clip
    width: 80; height: 80
    totalFrames: 60
    readonly property real t: Math.min(1, currentFrame / 16)
    Box {
        x: 18; width: 44; height: 44
        y: 18 - 44 * (1 - clip.t) * (1 - clip.t)
        radius: 22
        opacity: 0.55
        color: Theme.gold
        border.color: "#A8640E"
        border.width: 3
        Box { anchors.centerIn: parent; width: 26; height: 26; radius: 13; color: "transparent"; border.color: "#E09A12"; border.width: 3 }
    }
}
