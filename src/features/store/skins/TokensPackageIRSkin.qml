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
    Pill {
        objectName: "freePercentsLabel"
        visible: tile.hostComponent && tile.hostComponent.freeText !== ""
        anchors.right: parent.right; anchors.rightMargin: 4
        y: 30
        height: 22
        fill: Theme.columns[1]
        text: tile.hostComponent ? tile.hostComponent.freePercentsText : ""
    }
}
