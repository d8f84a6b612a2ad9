import QtQuick
import Caldmere

// The buy-more tooltip: a strip offering a pack of power-ups or of keys for coins, with a buy
// button and a close cross. One row, so that it fits the band between the navigation bar and the
// cards and covers none of the room's panels; the button is as wide as its price needs and the
// sentence takes the rest, so neither shrinks. Hidden in its disabled state.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 450; implicitHeight: 38
    // Until the tooltip has weighed an offer it has nothing to say: no "Get 0 more" before that.
    visible: hostComponent.packageAmount > 0

    Panel {
        objectName: "background"
        anchors.fill: parent
        topColor: "#2A58C2"
    }
    GlowLabel {
        id: description
        objectName: "BLabel"
        x: 10; y: 2
        width: buyGroup.x - 6 - x; height: parent.height - 4
        wordWrap: true
        fit: true
        minimumFontSize: 10
        verticalAlignment: Text.AlignVCenter
        fontFamily: "extraBold"
        fontSize: 14
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
        text: qsTranslate("room", "buy_more_keys_description").arg(Theme.amount(hostComponent.packageAmount))
    }
    Item {
        id: buyGroup
        objectName: "buyGroup"
        x: parent.width - 34 - width; y: 4
        width: Math.max(88, Math.ceil(price.implicitWidth) + 20); height: parent.height - 8
        UIButton {
            objectName: "buyButton"
            anchors.fill: parent
            linkageName: "BButtonPrimary"
            onUiClick: hostComponent.buyClick()
        }
        DropShadowLabel {
            id: price
            objectName: "shadowLabel"
            anchors.fill: parent
            anchors.bottomMargin: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fit: true
            fontFamily: "heavy"
            fontSize: 14
            color: Theme.white
            text: qsTranslate("room", "buy_more_button").arg(Theme.amount(hostComponent.packagePrice))
        }
    }
    UIButton {
        objectName: "closeButton"
        x: parent.width - 30; y: (parent.height - height) / 2
        width: 26; height: 26
        linkageName: "BSettingsX"
        onUiClick: hostComponent.closeClick()
    }

    states: [
        State { name: "keysState" },
        State {
            name: "powerUpsState"
            PropertyChanges {
                target: description
                text: qsTranslate("room", "buy_more_power_ups_description").arg(Theme.amount(hostComponent.packageAmount))
            }
        },
        State {
            name: "disabledState"
            PropertyChanges { target: skin; visible: false }
        }
    ]
}
