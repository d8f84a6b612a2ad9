import QtQuick
import Caldmere

// A friend's account tab: the friend's picture and figures on the left, the four balances as plain
// readouts on the right, the nine power-ups on their tray below and the three power-up gifts beside
// them, usable while the friend can be gifted.
Item {
    id: tabSkin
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
        text: tabSkin.host ? tabSkin.host.name : ""
    }
    Grid {
        x: 128; y: 56
        columns: 2
        columnSpacing: 10
        rowSpacing: 2
        Repeater {
            model: [
                { caption: "account_level", value: tabSkin.host ? tabSkin.host.level : 0, name: "levelLabel" },
                { caption: "account_bingos", value: tabSkin.host ? tabSkin.host.bingos : 0, name: "bingosLabel" },
                { caption: "account_daily_rate", value: tabSkin.host ? tabSkin.host.dailyTokenBonusRate : 0, name: "dailyRateLabel" }
            ]
            Item {
                width: 160; height: 40
                OutlinedLabel {
                    width: parent.width; height: 16
                    fit: true
                    fontSize: 13
                    outlineWidth: 1
                    color: Theme.gold
                    text: qsTranslate("profile", modelData.caption)
                }
                OutlinedLabel {
                    objectName: modelData.name
                    y: 16
                    width: parent.width; height: 24
                    fit: true
                    fontSize: 20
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
        FriendsAccountBalance {
            objectName: "coinCurrencyButton"
            symbol: "BCoinsIcon"
            caption: qsTranslate("profile", "account_coins")
        }
        FriendsAccountBalance {
            objectName: "tokenCurrencyButton"
            symbol: "BTokensIcon"
            caption: qsTranslate("profile", "account_tokens")
        }
        FriendsAccountBalance {
            objectName: "keyCurrencyButton"
            symbol: "BKeysIcon"
            caption: qsTranslate("profile", "account_keys")
        }
        FriendsAccountBalance {
            objectName: "powerupCurrencyButton"
            symbol: "BPowerupsIcon"
            caption: qsTranslate("profile", "account_powerups")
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
        text: qsTranslate("profile", "friends_account_powerups_title")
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
                { type: 1010, count: tabSkin.host ? tabSkin.host.singleDaubCount : 0 },
                { type: 1011, count: tabSkin.host ? tabSkin.host.doubleDaubCount : 0 },
                { type: 1012, count: tabSkin.host ? tabSkin.host.instantWinCount : 0 },
                { type: 1013, count: tabSkin.host ? tabSkin.host.coinCount : 0 },
                { type: 1014, count: tabSkin.host ? tabSkin.host.treasureChestCount : 0 },
                { type: 1015, count: tabSkin.host ? tabSkin.host.doubleXPCount : 0 },
                { type: 1016, count: tabSkin.host ? tabSkin.host.doublePayoutCount : 0 },
                { type: 1017, count: tabSkin.host ? tabSkin.host.nextThreeBallsCount : 0 },
                { type: 1018, count: tabSkin.host ? tabSkin.host.superChargedCount : 0 }
            ]
            PowerUpIR {
                objectName: "powerUp" + modelData.type
                width: 70; height: 70
                type: modelData.type
                count: modelData.count
            }
        }
    }

    // The gifts: one power-up each, sent to the friend through the gift dialog.
    OutlinedLabel {
        objectName: "giftTitleLabel"
        x: parent.width - 220; y: 246
        width: 200; height: 22
        fit: true
        fontSize: 17
        outlineWidth: 1.5
        color: Theme.gold
        text: qsTranslate("profile", "account_gift_title")
    }
    Column {
        x: parent.width - 240; y: 274
        spacing: 10
        Repeater {
            model: [
                { name: "giftSingleButton", type: "1010", caption: "account_gift_single" },
                { name: "giftCoinButton", type: "1013", caption: "account_gift_coin" },
                { name: "giftChestButton", type: "1014", caption: "account_gift_chest" }
            ]
            Item {
                width: 220; height: 56
                // The gift's own power-up, drawn at its tray size and shrunk beside the button.
                PowerUpIR {
                    x: 0; y: 2
                    scale: 52 / 70
                    transformOrigin: Item.TopLeft
                    type: Number(modelData.type)
                    // No count bubble: the gift is one of them.
                    count: -1
                }
                LabelButton {
                    objectName: modelData.name
                    x: 58; y: 3
                    width: 162; height: 50
                    buttonStyle: "primary"
                    enabled: tabSkin.host ? tabSkin.host.canGift : false
                    label: qsTranslate("profile", modelData.caption)
                    onUiClick: tabSkin.host.giftClick(modelData.type)
                }
            }
        }
    }
}
