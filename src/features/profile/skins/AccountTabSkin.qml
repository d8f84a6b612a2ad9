import QtQuick
import Caldmere

// The account tab: the player's picture and figures on the left, the four balances on the right,
// the nine power-ups on their tray below with the boosts and the two offers beside them. The
// phone's tab is shorter and shown smaller: larger captions, a tighter column of balances, and
// buttons that a thumb can hit.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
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
        x: 128; y: skin.phone ? 52 : 54
        width: 330; height: 86
        Repeater {
            model: [
                { caption: "account_level", value: skin.host ? skin.host.level : 0, name: "levelLabel" },
                { caption: "account_bingos", value: skin.host ? skin.host.bingos : 0, name: "bingosLabel" },
                { caption: "account_daily_rate", value: skin.host ? skin.host.dailyTokenBonusRate : 0, name: "dailyRateLabel" }
            ]
            Item {
                x: index === 1 ? 170 : 0
                y: index === 2 ? (skin.phone ? 48 : 44) : 0
                width: index === 2 ? 330 : 160; height: 42
                OutlinedLabel {
                    width: parent.width; height: skin.phone ? 21 : 19
                    fit: true
                    minimumFontSize: skin.phone ? 16 : 12
                    fontSize: skin.phone ? 18 : 16
                    outlineWidth: 1.5
                    color: Theme.gold
                    text: qsTranslate("profile", modelData.caption)
                }
                OutlinedLabel {
                    objectName: modelData.name
                    y: skin.phone ? 20 : 18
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
        x: parent.width - 266; y: skin.phone ? 4 : 6
        spacing: skin.phone ? 0 : 2
        AccountBalance {
            objectName: "coinCurrencyButton"
            phone: skin.phone
            symbol: "BCoinsIcon"
            caption: qsTranslate("profile", "account_coins")
            onPicked: skin.host.onCoinsClick()
        }
        AccountBalance {
            objectName: "tokenCurrencyButton"
            phone: skin.phone
            symbol: "BTokensIcon"
            caption: qsTranslate("profile", "account_tokens")
            onPicked: skin.host.onTokensClick()
        }
        AccountBalance {
            objectName: "keyCurrencyButton"
            phone: skin.phone
            symbol: "BKeysIcon"
            caption: qsTranslate("profile", "account_keys")
            onPicked: skin.host.onKeysClick()
        }
        AccountBalance {
            objectName: "powerupCurrencyButton"
            phone: skin.phone
            symbol: "BPowerupsIcon"
            caption: qsTranslate("profile", "account_powerups")
            onPicked: skin.host.onPowerupsClick()
        }
    }

    // The power-ups.
    OutlinedLabel {
        objectName: "powerupsTitleLabel"
        x: 20; y: skin.phone ? 150 : 238
        width: 300; height: 26
        fit: true
        fontSize: 20
        outlineWidth: 2
        color: Theme.gold
        text: qsTranslate("profile", "account_powerups_title")
    }
    SymbolVisualElement {
        objectName: "powerupsBackground"
        x: 14; y: skin.phone ? 180 : 268
        width: skin.phone ? 480 : 520; height: 200
        linkageName: "BPowerupsBgProfile"
    }
    Grid {
        x: 30; y: skin.phone ? 192 : 280
        columns: 5
        columnSpacing: skin.phone ? 18 : 26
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
        x: parent.width - 220; y: skin.phone ? 230 : 246
        width: 200; height: 22
        fit: true
        fontSize: skin.phone ? 18 : 17
        outlineWidth: 1.5
        color: Theme.gold
        text: qsTranslate("profile", "account_boosts")
    }
    BoostsCurrencyButton {
        objectName: "boostsButton"
        x: parent.width - 230; y: skin.phone ? 250 : 272
        width: 210; height: 56
        type: "accountTabButton"
    }
    LabelButton {
        objectName: "getMoreButton"
        x: parent.width - 230; y: skin.phone ? 310 : 344
        width: 210; height: skin.phone ? 52 : 50
        buttonStyle: "primary"
        label: qsTranslate("profile", "account_get_more")
        onUiClick: skin.host.onGetMoreClick()
    }
    LabelButton {
        objectName: "joinPlatinumClubButton"
        x: parent.width - 230; y: skin.phone ? 366 : 408
        width: 210; height: skin.phone ? 52 : 50
        buttonStyle: "secondary"
        label: qsTranslate("profile", "account_join_club")
        onUiClick: skin.host.onJoinPlatinumClubClick()
    }
}
