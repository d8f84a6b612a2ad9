import QtQuick
import Caldmere

// A fan of power-up badges for the store's power-up packages: more badges for bigger packages,
// the biggest on a burst.
Item {
    id: art
    width: 110; height: 90
    property int pieces: 1
    readonly property var kinds: [1012, 1016, 1011, 1014, 1015]
    readonly property real unit: Math.min(width, height) * 0.5
    Burst {
        anchors.centerIn: parent
        width: parent.width * 1.05; height: width
        visible: art.pieces >= 4
        opacity: 0.85
    }
    Repeater {
        model: Math.min(art.pieces, art.kinds.length)
        PowerupBadge {
            kind: art.kinds[index]
            width: art.unit; height: art.unit
            readonly property real spread: art.pieces > 1 ? (index / (art.pieces - 1) - 0.5) : 0
            x: art.width / 2 - width / 2 + spread * art.width * 0.55
            y: art.height / 2 - height / 2 + Math.abs(spread) * art.height * 0.22
            rotation: spread * 40
            z: art.pieces - Math.abs(index - (art.pieces - 1) / 2)
        }
    }
}
