import QtQuick
import Caldmere

// The ribbon of a room whose power-ups are free: it drops in over the bar and settles at frame 12.
Clip {
    id: ribbon
    width: 110; height: 30
    totalFrames: 12
    readonly property real t: Math.min(1, currentFrame / 8)
    Ribbon {
        width: parent.width; height: parent.height
        y: -12 * (1 - ribbon.t)
        opacity: ribbon.currentFrame > 1 ? ribbon.t : 0
        scale: 0.7 + 0.3 * ribbon.t
        fill: Theme.goGreen
        text: qsTranslate("game", "powerup_bar_component_free")
    }
}
