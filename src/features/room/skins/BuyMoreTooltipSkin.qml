import QtQuick
import Caldmere

// The buy-more tooltip: a strip offering a pack of power-ups or of keys for coins, with a buy
// button and a close cross. One row, so that it fits the band between the navigation bar and the
// cards and covers none of the room's panels. Hidden in its disabled state.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 318; implicitHeight: 38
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
        width: 182; height: parent.height - 4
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
        objectName: "buyGroup"
        x: 196; y: 4
        width: 88; height: parent.height - 8
        UIButton {
            objectName: "buyButton"
            anchors.fill: parent
            linkageName: "BButtonPrimary"
            onUiClick: hostComponent.buyClick()
        }
        DropShadowLabel {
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
