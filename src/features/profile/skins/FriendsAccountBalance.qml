import QtQuick
import Caldmere

// One balance of a friend's account tab: the currency's picture, its caption and the amount in a
// capsule; a readout, nothing to buy. On phones, where the tab is shown smaller, the caption is larger.
FriendsAccountCurrencyButton {
    id: balance
    property string symbol
    property string caption
    property bool phone: false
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
        x: 58; y: balance.phone ? -6 : 0
        width: balance.phone ? 140 : 120; height: balance.phone ? 19 : 14
        fit: true
        fontSize: balance.phone ? 17 : 12
        outlineWidth: 1
        color: Theme.gold
        text: balance.caption
    }
    OutlinedLabel {
        objectName: "currencyLabel"
        x: 58; y: balance.phone ? 17 : 15
        width: parent.width - 72; height: 30
        fit: true
        fontSize: 22
        outlineWidth: 2
        horizontalAlignment: Text.AlignHCenter
        text: balance.text
    }
}
