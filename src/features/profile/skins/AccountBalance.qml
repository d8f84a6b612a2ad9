import QtQuick
import Caldmere

// One balance of the account tab: the currency's picture, its caption, the amount in a capsule and
// a plus to buy more. A click anywhere on it reaches the tab.
AccountCurrencyButton {
    id: balance
    property string symbol
    property string caption
    signal picked()
    width: 250; height: 56

    Box {
        x: 30; y: 10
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
        x: 58; y: -3
        width: 140; height: 16
        fit: true
        fontSize: 14
        outlineWidth: 1
        color: Theme.gold
        text: balance.caption
    }
    OutlinedLabel {
        objectName: "currencyLabel"
        x: 58; y: 15
        width: parent.width - 108; height: 30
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
        x: parent.width - 44; y: 12
        width: 36; height: 36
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
