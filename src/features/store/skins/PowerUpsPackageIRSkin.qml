import QtQuick
import Caldmere

// A power-up package: its power-ups, and the price in coins on the buy button beside a coin.
StoreTile {
    id: tile
    property var hostComponent
    host: hostComponent
    implicitHeight: 250
    showHighlight: false
    unitText: qsTranslate("store", "power_ups_tile_unit", "", tile.count)
    buttonStyle: "secondary"
    buttonText: ""
    GlowLabel {
        objectName: "costLabel"
        x: 40; y: tile.height - 52
        width: tile.width - 56; height: 42
        fit: true
        fontFamily: "heavy"
        fontSize: 18
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: tile.hostComponent ? tile.hostComponent.costText : ""
    }
    SymbolVisualElement {
        x: 16; y: tile.height - 43
        width: 22; height: 22
        linkageName: "BCoinsIcon"
    }
}
