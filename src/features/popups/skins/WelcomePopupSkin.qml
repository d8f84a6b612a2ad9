import QtQuick
import Caldmere

// The welcome of a new player: heaped balls over the greeting, the four parts of the starting
// balance on tiles, and the play button with its nodding hint. It has no close button: play closes.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 700
    implicitHeight: 440

    SymbolVisualElement {
        objectName: "BWelcomeDialog"
        anchors.fill: parent
        linkageName: skin.host ? skin.host.assetClassLinkage : ""
    }
    SymbolVisualElement {
        objectName: "welcomeBalls"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -58
        width: 220; height: 110
        linkageName: "BWelcomeBalls"
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 30; y: 58
        width: parent.width - 60; height: 46
        fit: true
        fontFamily: "heavy"
        fontSize: 34
        outlineWidth: 3
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("popups", "welcome_title")
    }
    BLabel {
        objectName: "subtitleLabel"
        x: 40; y: 106
        width: parent.width - 80; height: 28
        fit: true
        fontFamily: "extraBold"
        fontSize: 20
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("popups", "welcome_subtitle")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 146
        spacing: 18
        WelcomeAmount {
            symbol: "BTokensIcon"; amountName: "tokensLabel"; captionName: "tokensCaption"
            amount: skin.host ? skin.host.tokens : 0
            caption: qsTranslate("popups", "welcome_tokens")
        }
        WelcomeAmount {
            symbol: "BCoinsIcon"; amountName: "coinsLabel"; captionName: "coinsCaption"
            amount: skin.host ? skin.host.coins : 0
            caption: qsTranslate("popups", "welcome_coins")
        }
        WelcomeAmount {
            symbol: "BPowerupsIcon"; amountName: "powerUpsLabel"; captionName: "powerUpsCaption"
            amount: skin.host ? skin.host.powerUps : 0
            caption: qsTranslate("popups", "welcome_powerups")
        }
        WelcomeAmount {
            symbol: "StoreKeyArt"; iconHeight: 30; amountName: "keysLabel"; captionName: "keysCaption"
            amount: skin.host ? skin.host.keys : 0
            caption: qsTranslate("popups", "welcome_keys")
        }
    }
    LabelButton {
        id: play
        objectName: "playButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 24
        width: 220; height: 60
        buttonStyle: "primary"
        fontSize: 28
        label: qsTranslate("popups", "welcome_play")
        onUiClick: skin.host.playClick()
    }
    WelcomeHint {
        objectName: "welcomeTutorialElement"
        anchors.right: play.left
        anchors.rightMargin: 12
        anchors.verticalCenter: play.verticalCenter
    }
}
