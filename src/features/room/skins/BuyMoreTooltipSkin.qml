import QtQuick
import Caldmere

// The buy-more tooltip: a speech panel offering a pack of power-ups or of keys for coins, with a
// buy button and a close cross. Hidden in its disabled state.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 230; implicitHeight: 110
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
        x: 12; y: 8
        width: parent.width - 44; height: 44
        wordWrap: true
        fit: true
        fontFamily: "extraBold"
        fontSize: 15
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
        text: qsTranslate("room", "buy_more_keys_description").arg(hostComponent.packageAmount)
    }
    Item {
        objectName: "buyGroup"
        x: 12; y: 58
        width: parent.width - 24; height: 42
        UIButton {
            objectName: "buyButton"
            anchors.fill: parent
            linkageName: "BButtonPrimary"
            onUiClick: hostComponent.buyClick()
        }
        DropShadowLabel {
            objectName: "shadowLabel"
            anchors.fill: parent
            anchors.bottomMargin: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fit: true
            fontFamily: "heavy"
            fontSize: 17
            color: Theme.white
            text: qsTranslate("room", "buy_more_button").arg(hostComponent.packagePrice)
        }
    }
    UIButton {
        objectName: "closeButton"
        x: parent.width - 34; y: 4
        width: 30; height: 30
        linkageName: "BSettingsX"
        onUiClick: hostComponent.closeClick()
    }

    states: [
        State { name: "keysState" },
        State {
            name: "powerUpsState"
            PropertyChanges {
                target: description
                text: qsTranslate("room", "buy_more_power_ups_description").arg(hostComponent.packageAmount)
            }
        },
        State {
            name: "disabledState"
            PropertyChanges { target: skin; visible: false }
        }
    ]
}
