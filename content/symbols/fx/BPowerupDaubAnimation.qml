import QtQuick
import Caldmere

// The daub a single or double daub power-up stamps on a square: a gold ring pressed down with a
// white tick, settling at frame 16.
Clip {
    id: clip
    width: 80; height: 80
    totalFrames: 16
    readonly property real t: Math.min(1, currentFrame / 10)
    Box {
        anchors.centerIn: parent
        width: 64; height: 64
        radius: 32
        scale: 1.6 - 0.6 * clip.t
        opacity: clip.t
        color: Theme.gold
        border.color: "#A8640E"
        border.width: 3
        GlowLabel {
            anchors.fill: parent
            text: "✓"
            color: Theme.white
            fontFamily: "MikadoUltra"
            fontSize: 38
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            styles: ({ glowColor: "#A8640E", glowBlurXY: 2, glowStrength: 2 })
        }
    }
}
