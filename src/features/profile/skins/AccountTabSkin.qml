import QtQuick
import Caldmere

// The account tab: the player's picture and figures on the left, the four balances on the right,
// the nine power-ups on their tray below with the boosts and the two offers beside them.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 772; implicitHeight: 480

    // The player.
    Box {
        x: 14; y: 12
        width: 100; height: 100
        radius: 24
        color: Theme.gold
        Box {
            anchors.fill: parent
            anchors.margins: 3
            radius: 21
            color: Theme.ink
        }
        Item {
            objectName: "avatarHolder"
            x: 4; y: 4
            width: 92; height: 92
        }
    }
    OutlinedLabel {
        objectName: "nameLabel"
        x: 128; y: 14
        width: 330; height: 36
        fit: true
        fontSize: 28
        outlineWidth: 2.5
        text: skin.host ? skin.host.name : ""
    }
    // The player's figures: level and bingos side by side, the daily token bonus across the whole
    // width beneath them, so its long caption keeps a readable size.
    Item {
        x: 128; y: 54
        width: 330; height: 86
        Repeater {
            model: [
                { caption: "account_level", value: skin.host ? skin.host.level : 0, name: "levelLabel" },
                { caption: "account_bingos", value: skin.host ? skin.host.bingos : 0, name: "bingosLabel" },
                { caption: "account_daily_rate", value: skin.host ? skin.host.dailyTokenBonusRate : 0, name: "dailyRateLabel" }
            ]
            Item {
                x: index === 1 ? 170 : 0
                y: index === 2 ? 44 : 0
                width: index === 2 ? 330 : 160; height: 42
                OutlinedLabel {
                    width: parent.width; height: 19
                    fit: true
                    minimumFontSize: 12
                    fontSize: 16
                    outlineWidth: 1.5
                    color: Theme.gold
                    text: qsTranslate("profile", modelData.caption)
                }
                OutlinedLabel {
                    objectName: modelData.name
                    y: 18
                    width: parent.width; height: 24
                    fit: true
                    fontSize: 22
                    outlineWidth: 2
                    text: modelData.value
                }
            }
        }
    }

    // The balances.
    Column {
        x: parent.width - 266; y: 6
        spacing: 2
        AccountBalance {
            objectName: "coinCurrencyButton"
            symbol: "BCoinsIcon"
            caption: qsTranslate("profile", "account_coins")
            onPicked: skin.host.onCoinsClick()
        }
        AccountBalance {
            objectName: "tokenCurrencyButton"
            symbol: "BTokensIcon"
            caption: qsTranslate("profile", "account_tokens")
            onPicked: skin.host.onTokensClick()
        }
        AccountBalance {
            objectName: "keyCurrencyButton"
            symbol: "BKeysIcon"
            caption: qsTranslate("profile", "account_keys")
            onPicked: skin.host.onKeysClick()
        }
        AccountBalance {
            objectName: "powerupCurrencyButton"
            symbol: "BPowerupsIcon"
            caption: qsTranslate("profile", "account_powerups")
            onPicked: skin.host.onPowerupsClick()
        }
    }

    // The power-ups.
    OutlinedLabel {
        objectName: "powerupsTitleLabel"
        x: 20; y: 238
        width: 300; height: 26
        fit: true
        fontSize: 20
        outlineWidth: 2
        color: Theme.gold
        text: qsTranslate("profile", "account_powerups_title")
    }
    SymbolVisualElement {
        objectName: "powerupsBackground"
        x: 14; y: 268
        width: 520; height: 200
        linkageName: "BPowerupsBgProfile"
    }
    Grid {
        x: 30; y: 280
        columns: 5
        columnSpacing: 26
        rowSpacing: 18
        Repeater {
            model: [
                { type: 1010, count: skin.host ? skin.host.singleDaubCount : 0 },
                { type: 1011, count: skin.host ? skin.host.doubleDaubCount : 0 },
                { type: 1012, count: skin.host ? skin.host.instantWinCount : 0 },
                { type: 1013, count: skin.host ? skin.host.coinCount : 0 },
                { type: 1014, count: skin.host ? skin.host.treasureChestCount : 0 },
                { type: 1015, count: skin.host ? skin.host.doubleXPCount : 0 },
                { type: 1016, count: skin.host ? skin.host.doublePayoutCount : 0 },
                { type: 1017, count: skin.host ? skin.host.nextThreeBallsCount : 0 },
                { type: 1018, count: skin.host ? skin.host.superChargedCount : 0 }
            ]
            PowerUpIR {
                objectName: "powerUp" + modelData.type
                width: 70; height: 70
                type: modelData.type
                count: modelData.count
            }
        }
    }

    // The boosts and the offers.
    OutlinedLabel {
        x: parent.width - 220; y: 246
        width: 200; height: 22
        fit: true
        fontSize: 17
        outlineWidth: 1.5
        color: Theme.gold
        text: qsTranslate("profile", "account_boosts")
    }
    BoostsCurrencyButton {
        objectName: "boostsButton"
        x: parent.width - 230; y: 272
        width: 210; height: 56
        type: "accountTabButton"
    }
    LabelButton {
        objectName: "getMoreButton"
        x: parent.width - 230; y: 344
        width: 210; height: 50
        buttonStyle: "primary"
        label: qsTranslate("profile", "account_get_more")
        onUiClick: skin.host.onGetMoreClick()
    }
    LabelButton {
        objectName: "joinPlatinumClubButton"
        x: parent.width - 230; y: 408
        width: 210; height: 50
        buttonStyle: "secondary"
        label: qsTranslate("profile", "account_join_club")
        onUiClick: skin.host.onJoinPlatinumClubClick()
    }
}
