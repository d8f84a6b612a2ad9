import QtQuick
import Caldmere

// The welcome offer's dialog: a gold-rimmed panel with a burst behind four tiles (tokens, coins,
// power-ups, keys), the nominal value struck through beside the price, and the buy button. The
// popup writes the figures into the named text fields.
Clip {
    id: dialog
    width: 680; height: 480
    totalFrames: 1

    Panel {
        anchors.fill: parent
        edgeColor: Theme.gold
    }
    Burst {
        anchors.centerIn: parent
        width: 520; height: 520
        opacity: 0.18
    }
    BLabel {
        x: 40; y: 76
        width: parent.width - 80; height: 30
        fit: true
        fontFamily: "extraBold"
        fontSize: 22
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("welcomeoffer", "welcome_offer_subtitle")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        spacing: 16
        Repeater {
            model: [
                { icon: "BTokensIcon", field: "tokenQuantity", caption: "welcome_offer_tokens" },
                { icon: "BCoinsIcon", field: "coinQuantity", caption: "welcome_offer_coins" },
                { icon: "BPowerupsIcon", field: "powerupQuantity", caption: "welcome_offer_powerups" },
                { icon: "BKeysIcon", field: "keyQuantity", caption: "welcome_offer_keys" }
            ]
            Item {
                width: 138; height: 160
                Box {
                    anchors.fill: parent
                    radius: Theme.radius
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#2A56B8" }
                        GradientStop { position: 1.0; color: "#112A70" }
                    }
                    border.color: Theme.panelEdge
                    border.width: Theme.edge
                }
                SymbolVisualElement {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    width: 58; height: 58
                    linkageName: modelData.icon
                }
                OutlinedLabel {
                    objectName: modelData.field
                    x: 6; y: 76
                    width: parent.width - 12; height: 40
                    fit: true
                    fontFamily: "heavy"
                    fontSize: 32
                    outlineWidth: 3
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                }
                BLabel {
                    x: 6; y: 120
                    width: parent.width - 12; height: 28
                    fit: true
                    fontFamily: "bold"
                    fontSize: 18
                    color: "#BFD2FF"
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("welcomeoffer", modelData.caption)
                }
            }
        }
    }
    OutlinedLabel {
        id: value
        objectName: "valueDisplay"
        x: 90; y: 304
        width: 240; height: 40
        fit: true
        fontFamily: "extraBold"
        fontSize: 26
        outlineWidth: 2
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        // The strike runs across the words as drawn, whatever their length in the language, a little
        // past both ends.
        Rectangle {
            objectName: "valueStrike"
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, parent.implicitWidth * value.shownFontSize / Math.max(1, value.fontSize)) + 12
            height: 3
            color: "#F32948"
            rotation: -6
        }
    }
    OutlinedLabel {
        objectName: "priceDisplay"
        x: 350; y: 296
        width: 240; height: 56
        fit: true
        fontFamily: "heavy"
        fontSize: 46
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
    }
    LabelButton {
        objectName: "BuyButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 372
        width: 260; height: 72
        buttonStyle: "primary"
        fontSize: 32
        label: qsTranslate("welcomeoffer", "welcome_offer_buy")
    }
}
