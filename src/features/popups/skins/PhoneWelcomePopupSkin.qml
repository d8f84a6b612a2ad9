import QtQuick
import Caldmere

// The welcome on a phone: larger type and the balance in one row of four amounts, each named
// under its tile, a close button in the corner and a big play button.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 700
    implicitHeight: 425

    Item {
        anchors.fill: parent
        SymbolVisualElement {
            objectName: "BWelcomeDialog"
            anchors.fill: parent
            linkageName: skin.host ? skin.host.assetClassLinkage : ""
        }
        SymbolVisualElement {
            objectName: "welcomeBalls"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            width: 180; height: 90
            linkageName: "BWelcomeBalls"
        }
        OutlinedLabel {
            objectName: "titleLabel"
            x: 30; y: 62
            width: parent.width - 60; height: 54
            fit: true
            fontFamily: "heavy"
            fontSize: 40
            outlineWidth: 3
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("popups", "welcome_title")
        }
        BLabel {
            objectName: "subtitleLabel"
            x: 40; y: 118
            width: parent.width - 80; height: 34
            fit: true
            fontFamily: "extraBold"
            fontSize: 26
            color: "#BFD2FF"
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("popups", "welcome_subtitle")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            spacing: 20
            WelcomeAmount {
                width: 140
                symbol: "BTokensIcon"; amountName: "tokensLabel"; captionName: "tokensCaption"
                caption: qsTranslate("popups", "welcome_tokens")
                amount: skin.host ? skin.host.tokens : 0
            }
            WelcomeAmount {
                width: 140
                symbol: "BCoinsIcon"; amountName: "coinsLabel"; captionName: "coinsCaption"
                caption: qsTranslate("popups", "welcome_coins")
                amount: skin.host ? skin.host.coins : 0
            }
            WelcomeAmount {
                width: 140
                symbol: "BPowerupsIcon"; amountName: "powerUpsLabel"; captionName: "powerUpsCaption"
                caption: qsTranslate("popups", "welcome_powerups")
                amount: skin.host ? skin.host.powerUps : 0
            }
            WelcomeAmount {
                width: 140
                symbol: "StoreKeyArt"; iconHeight: 30; amountName: "keysLabel"; captionName: "keysCaption"
                caption: qsTranslate("popups", "welcome_keys")
                amount: skin.host ? skin.host.keys : 0
            }
        }
        LabelButton {
            id: play
            objectName: "playButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 22
            width: 260; height: 72
            buttonStyle: "primary"
            fontSize: 34
            label: qsTranslate("popups", "welcome_play")
            onUiClick: skin.host.playClick()
        }
        WelcomeHint {
            objectName: "welcomeTutorialElement"
            anchors.right: play.left
            anchors.rightMargin: 14
            anchors.verticalCenter: play.verticalCenter
        }
        ClosePopupButton {
            objectName: "BSettingsX"
            x: parent.width - width + 6; y: -6
            width: 56; height: 56
            onUiClick: skin.host.playClick()
        }
    }
}
