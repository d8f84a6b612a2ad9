import QtQuick
import Caldmere

// A coin package: its coins, what they give beyond the standard rate, the mark of the first and
// fourth tiles, and the price on the buy button.
StoreTile {
    property var hostComponent
    host: hostComponent
    implicitHeight: 250
    unitText: qsTranslate("store", "coins_tile_unit", "", count)
    extraText: hostComponent ? hostComponent.freeText : ""
    buttonText: hostComponent ? hostComponent.costText : ""
    // The button is narrower than the tile: its price at three quarters of the size the tile asks for.
    buttonFontSize: hostComponent ? Math.round(hostComponent.costTextFontsize * 0.75) : 18
}
