import QtQuick
import Caldmere

// The price view's panel: the title in the partner's colours, the item, the price and balance rows,
// what is missing with the package that covers it, and the confirm button. The four price skins
// lay it out for their size.
Panel {
    id: panel
    property var host
    property var price: host ? host.price : null
    property int titleSize: 30
    property int rowHeight: 44
    property int rowFontSize: 22
    property int buttonWidth: 260
    property int buttonHeight: 54

    Ribbon {
        objectName: "titleRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        width: parent.width * 0.8; height: 56
        fill: "#8E44D8"
        text: panel.price ? qsTranslate("tavlo", "partner_price_title").arg(panel.price.currencyName) : ""
    }
    OutlinedLabel {
        objectName: "itemName"
        x: 30; y: 50
        width: parent.width - 60; height: panel.titleSize + 8
        fit: true
        fontFamily: "heavy"
        fontSize: panel.titleSize
        outlineWidth: 3
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: panel.price ? panel.price.itemName : ""
    }
    PartnerPriceRows {
        objectName: "priceRows"
        x: 30; y: 60 + panel.titleSize
        width: parent.width - 60
        rowHeight: panel.rowHeight
        fontSize: panel.rowFontSize
        price: panel.price
    }
    LabelButton {
        objectName: "confirmButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 20
        width: panel.buttonWidth; height: panel.buttonHeight
        buttonStyle: "primary"
        fontSize: 22
        enabled: panel.price ? panel.price.canConfirm : false
        label: !panel.price ? "" : panel.price.isShort
               ? qsTranslate("tavlo", "partner_button_buy_and_pay").arg(Theme.amount(panel.price.offerAmount))
               : qsTranslate("tavlo", "partner_button_pay").arg(panel.price.requiredText)
        onUiClick: panel.host.confirm()
    }
}
