import QtQuick
import Caldmere

// The price against the balance, each with the partner's coin, and beneath them what is missing
// and the package that covers it. Bound to a view's `price`.
Item {
    id: rows
    property var price
    property int rowHeight: 44
    property int fontSize: 22
    implicitWidth: 380
    implicitHeight: rowHeight * 2 + 16 + offer.height

    Repeater {
        model: [
            { label: qsTranslate("tavlo", "partner_price_label"), amount: rows.price ? rows.price.requiredText : "" },
            { label: qsTranslate("tavlo", "partner_balance_label"), amount: rows.price ? rows.price.balanceText : "" }
        ]
        delegate: Box {
            objectName: index === 0 ? "priceRow" : "balanceRow"
            required property var modelData
            required property int index
            y: index * (rows.rowHeight + 8)
            width: rows.width
            height: rows.rowHeight
            radius: height / 2
            color: Theme.ink
            border.color: Theme.panelEdge
            border.width: 2
            BLabel {
                x: 18; width: parent.width * 0.55; height: parent.height
                fit: true
                fontFamily: "extraBold"
                fontSize: rows.fontSize - 2
                color: "#BFD2FF"
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                text: modelData.label
            }
            OutlinedLabel {
                objectName: index === 0 ? "requiredCurrency" : "currentBalance"
                anchors.right: rowCoin.left; anchors.rightMargin: 8
                width: parent.width * 0.35; height: parent.height
                fit: true
                fontFamily: "heavy"
                fontSize: rows.fontSize
                outlineWidth: 2
                color: index === 0 ? Theme.gold : Theme.white
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: modelData.amount
            }
            PartnerCoin {
                id: rowCoin
                anchors.right: parent.right; anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height - 8; height: width
            }
        }
    }
    Box {
        id: offer
        objectName: "shortfallBox"
        visible: rows.price ? rows.price.isShort : false
        y: rows.rowHeight * 2 + 16
        width: rows.width
        height: visible ? rows.rowHeight * 1.6 : 0
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#5B2A99" }
            GradientStop { position: 1.0; color: "#2E1063" }
        }
        border.color: "#C99BFF"
        border.width: Theme.edge
        BLabel {
            objectName: "shortfallLabel"
            x: 14; y: 4
            width: parent.width - 28; height: parent.height / 2 - 4
            fit: true
            fontFamily: "extraBold"
            fontSize: rows.fontSize - 4
            color: "#F1DEFF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: rows.price ? qsTranslate("tavlo", "partner_shortfall").arg(Theme.amount(rows.price.shortfall)).arg(rows.price.currencyName) : ""
        }
        OutlinedLabel {
            objectName: "offerLabel"
            x: 14; y: parent.height / 2
            width: parent.width - 28; height: parent.height / 2 - 4
            fit: true
            fontFamily: "heavy"
            fontSize: rows.fontSize - 2
            outlineWidth: 2
            color: rows.price && rows.price.hasOffer ? Theme.gold : "#FF9AA8"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: !rows.price ? "" : rows.price.hasOffer
                  ? qsTranslate("tavlo", "partner_offer").arg(Theme.amount(rows.price.offerAmount)).arg(rows.price.currencyName)
                  : qsTranslate("tavlo", "partner_no_offer")
        }
    }
}
