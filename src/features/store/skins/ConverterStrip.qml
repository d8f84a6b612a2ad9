import QtQuick
import Caldmere

// The converter strip of the coins and tokens tabs: tokens on the left, the coins they become on
// the right, the slider between them and the convert button. The tab's skin names the parts the
// tab reads (the slider) and calls the tab's handlers.
Item {
    id: strip
    property var tab
    property bool compact: false
    signal sliderMoved()
    signal convertClicked()

    Panel {
        anchors.fill: parent
        topColor: "#21479F"
        bottomColor: "#0C1F57"
        radius: 14
    }
    GlowLabel {
        objectName: "convertHeaderLabel"
        x: 14; y: 6
        width: 260; height: strip.compact ? 20 : 24
        fit: true
        fontFamily: "heavy"
        fontSize: strip.compact ? 16 : 19
        color: Theme.gold
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("store", "convert_header")
    }
    GlowLabel {
        objectName: "conversionLabel"
        x: 280; y: 8
        width: strip.width - 294; height: 20
        fit: true
        fontFamily: "extraBold"
        fontSize: 14
        color: Theme.white
        horizontalAlignment: Text.AlignRight
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
        text: qsTranslate("store", "convert_rate")
    }
    Row {
        id: counts
        x: 22
        y: strip.compact ? 32 : 38
        spacing: 8
        SymbolVisualElement {
            objectName: "BTokensIcon"
            width: 44; height: 28
            anchors.verticalCenter: parent.verticalCenter
            linkageName: "StoreTokenArt"
        }
        OutlinedLabel {
            objectName: "tokenCountLabel"
            width: 60; height: 34
            fit: true
            fontFamily: "heavy"
            fontSize: 26
            outlineWidth: 2.5
            outlineColor: Theme.ink
            color: Theme.white
            verticalAlignment: Text.AlignVCenter
            text: strip.tab ? strip.tab.tokenCount : ""
        }
    }
    ConvertSlider {
        objectName: "convertSlider"
        x: 140
        y: counts.y + 4
        width: strip.width - 140 - youGet.width - 18; height: 28
        onChange: strip.sliderMoved()
    }
    // Placed by its real width: a long caption widens the convert button, and the row
    // must still end inside the strip.
    Row {
        id: youGet
        x: strip.width - width - 8
        y: counts.y
        spacing: 6
        GlowLabel {
            objectName: "coinsCanLabel"
            // Wider on the phone, where the store is drawn smaller: "Vous recevez" reads at 12 px.
            // On tablets as wide as the words, the slider giving up the room.
            width: strip.compact ? 100 : Math.max(70, implicitWidth); height: 34
            fit: true
            minimumFontSize: 9
            fontFamily: "extraBold"
            fontSize: strip.compact ? 16 : 14
            color: Theme.white
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
            text: qsTranslate("store", "convert_you_get")
        }
        SymbolVisualElement {
            objectName: "BCoinsIcon"
            width: 30; height: 30
            anchors.verticalCenter: parent.verticalCenter
            linkageName: "StoreCoinArt"
        }
        OutlinedLabel {
            objectName: "coinCountLabel"
            width: 84; height: 34
            fit: true
            fontFamily: "heavy"
            fontSize: 26
            outlineWidth: 2.5
            outlineColor: Theme.ink
            color: Theme.gold
            verticalAlignment: Text.AlignVCenter
            text: strip.tab ? strip.tab.coinCount : ""
        }
        LabelButton {
            objectName: "convertTokensButton"
            width: 110; height: 40
            buttonStyle: "primary"
            fontSize: 17
            label: qsTranslate("store", "convert_button")
            onUiClick: strip.convertClicked()
        }
    }
}
