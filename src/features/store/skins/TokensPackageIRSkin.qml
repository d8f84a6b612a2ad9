import QtQuick
import Caldmere

// A token package: its tokens, the extra tokens and their share, the best-buy and popular marks,
// and the price on the buy button.
StoreTile {
    id: tile
    property var hostComponent
    host: hostComponent
    implicitHeight: 250
    unitText: qsTranslate("store", "tokens_tile_unit", "", tile.count)
    extraText: hostComponent ? (hostComponent.freeText !== "" ? hostComponent.freeText : "") : ""
    buttonText: hostComponent ? hostComponent.costText : ""
    // The button is narrower than the tile: its price at three quarters of the size the tile asks for.
    buttonFontSize: hostComponent ? Math.round(hostComponent.costTextFontsize * 0.75) : 18
    // The share of extra tokens stands under the ribbon, the picture under it; tiles without a
    // share keep the same lines, so that the amounts of the row stay level.
    artTop: 62
    Pill {
        objectName: "freePercentsLabel"
        visible: tile.hostComponent && tile.hostComponent.freeText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: Math.min(parent.width - 12, implicitWidth)
        height: 24
        fill: Theme.columns[1]
        text: tile.hostComponent ? tile.hostComponent.freePercentsText : ""
    }
}
