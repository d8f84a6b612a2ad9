import QtQuick
import Caldmere

// One balance of the account tab: the currency's picture, its caption, the amount in a capsule and
// a plus to buy more. A click anywhere on it reaches the tab. On phones, where the tab is shown
// smaller, the caption is larger and the plus a thumb's size.
AccountCurrencyButton {
    id: balance
    property string symbol
    property string caption
    property bool phone: false
    signal picked()
    width: 250; height: 56

    Box {
        x: 30; y: balance.phone ? 12 : 10
        width: parent.width - 30; height: 40
        radius: 20
        color: Theme.panelEdge
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#163A88" }
                GradientStop { position: 1.0; color: Theme.ink }
            }
        }
    }
    SymbolVisualElement {
        x: 0; y: 2
        width: 52; height: 52
        scale: 52 / 58
        transformOrigin: Item.TopLeft
        linkageName: balance.symbol
    }
    OutlinedLabel {
        objectName: "captionLabel"
        x: 58; y: balance.phone ? -6 : -3
        width: 140; height: balance.phone ? 19 : 16
        fit: true
        fontSize: balance.phone ? 17 : 14
        outlineWidth: 1
        color: Theme.gold
        text: balance.caption
    }
    OutlinedLabel {
        objectName: "currencyLabel"
        x: 58; y: balance.phone ? 17 : 15
        width: parent.width - 108 - (balance.phone ? 8 : 0); height: 30
        fit: true
        fontSize: 22
        outlineWidth: 2
        horizontalAlignment: Text.AlignHCenter
        text: balance.text
    }
    MouseArea {
        anchors.fill: parent
        onClicked: balance.picked()
    }
    MouseArea {
        objectName: "buyButton"
        visible: balance.buyButtonVisible
        x: parent.width - (balance.phone ? 50 : 44); y: balance.phone ? 6 : 12
        width: balance.phone ? 50 : 36; height: width
        onClicked: {
            balance.buyClick()
            balance.picked()
        }
        GlossButton {
            anchors.fill: parent
            color: Theme.goGreen
            pressed: parent.pressed
        }
        OutlinedLabel {
            anchors.fill: parent
            anchors.bottomMargin: 4
            fit: true
            fontSize: 24
            outlineWidth: 2
            horizontalAlignment: Text.AlignHCenter
            text: "+"
        }
    }
}
