import QtQuick
import Caldmere

// One chest: the chest's clip, the prize rising out of it once open, and its caption beneath.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    width: 70
    height: 84
    clip: false

    SymbolVisualElement {
        objectName: "chestAnimation"
        x: 0; y: 10
        linkageName: "BChest_Animation"
        frame: 1
    }
    Item {
        objectName: "group"
        x: 6; y: -6
        width: 58; height: 58
        visible: skin.host ? skin.host.opened : false
        SymbolVisualElement {
            id: prizeSymbol
            visible: skin.host ? !skin.host.hasPrizeImage : false
            linkageName: skin.host ? skin.host.prizeSymbol : ""
        }
        // A power-up whose own picture this edition lacks shows the power-ups' bolt.
        SymbolVisualElement {
            visible: skin.host ? !skin.host.hasPrizeImage && skin.host.prizeSymbol !== "" && !prizeSymbol.hasLoaded
                               : false
            linkageName: "BPowerupsIcon"
        }
        BitmapLoaderVisualElement {
            visible: skin.host ? skin.host.hasPrizeImage : false
            width: 58; height: 58
            url: skin.host ? skin.host.prizeImageUrl : ""
        }
    }
    DropShadowLabel {
        objectName: "valueLabel"
        // About the chest's width: a long caption ("Potenciador") shrinks to it and so keeps more than
        // a letter's gap from the next chest's, 20 units away.
        x: -1; y: 66
        width: 72; height: 18
        fit: true
        fontSize: 13
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        text: skin.host ? skin.host.caption : ""
    }
}
