import QtQuick
import Caldmere

// A pile of the store's coins, tokens or keys: the more pieces, the bigger the package; the
// largest piles shine on a burst.
Item {
    id: pile
    width: 110; height: 90
    property string kind: "coins"
    property int pieces: 1
    readonly property real unit: Math.min(width, height) * 0.42
    // Where each piece lies, as parts of the picture: bottom row first, then the rows above.
    readonly property var spots: [[0.5, 0.62], [0.28, 0.66], [0.72, 0.66], [0.39, 0.44], [0.61, 0.44], [0.5, 0.26],
                                  [0.17, 0.48], [0.83, 0.48]]

    Burst {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * 1.2); height: width
        visible: pile.pieces >= 5
        opacity: 0.85
    }
    Repeater {
        model: Math.min(pile.pieces, pile.spots.length)
        Item {
            readonly property var spot: pile.spots[pile.pieces - 1 - index] || [0.5, 0.5]
            readonly property real tilt: pile.kind === "coins" ? 0 : (index % 2 === 0 ? -12 : 10)
            // Half the room the piece takes once tilted, its notches or its bit included, so
            // that every piece stays inside the picture: the spots spread across what is left.
            readonly property real halfWidth: tilt === 0 ? width / 2 : (width + height * 0.21) / 2 + height * 0.15
            readonly property real halfHeight: tilt === 0 ? height / 2 : (width * 0.21 + height) / 2
            x: halfWidth + (pile.width - 2 * halfWidth) * (spot[0] - 0.17) / 0.66 - width / 2
            y: Math.max(halfHeight, Math.min(pile.height - halfHeight, pile.height * spot[1])) - height / 2
            width: pile.kind === "coins" ? pile.unit : pile.unit * 1.5
            height: pile.kind === "coins" ? pile.unit : pile.unit * (pile.kind === "keys" ? 0.75 : 0.95)
            rotation: tilt
            StoreCoinArt { visible: pile.kind === "coins"; anchors.fill: parent }
            StoreTokenArt { visible: pile.kind === "tokens"; anchors.fill: parent }
            StoreKeyArt { visible: pile.kind === "keys"; anchors.fill: parent }
        }
    }
}
