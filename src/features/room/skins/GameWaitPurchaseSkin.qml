import QtQuick
import Caldmere

// The wait-purchase offer beside a bought buy-cards button: a small panel with a lightning bolt,
// "Power-ups while you wait", the price in coins and a green buy button.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 118; implicitHeight: 132
    // Without its package (a short list) the offer has nothing to sell and shows nothing.
    visible: hostComponent.filled

    Panel {
        objectName: "backgroundElement"
        anchors.fill: parent
        radius: 12
    }
    GlowLabel {
        objectName: "headerLabel"
        x: 6; y: 6
        width: parent.width - 12; height: 36
        wordWrap: true
        fit: true
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "extraBold"
        fontSize: 14
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
        text: qsTranslate("room", "wait_purchase_header")
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 42
        text: "\u26A1"
        color: Theme.gold
        font.pixelSize: 26
    }
    DropShadowLabel {
        objectName: "priceLabel"
        y: 72
        width: parent.width; height: 20
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "heavy"
        fontSize: 16
        color: Theme.gold
        text: qsTranslate("room", "wait_purchase_price", "", Number(hostComponent.powerupPrice) || 0)
    }
    LabelButton {
        objectName: "buyButton"
        x: 10; y: 96
        width: parent.width - 20; height: 30
        buttonStyle: "primary"
        fontSize: 15
        enabled: hostComponent.filled
        label: qsTranslate("room", "wait_purchase_buy")
        onUiClick: hostComponent.onBuyButtonClick()
    }
}
