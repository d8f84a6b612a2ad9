import QtQuick
import Caldmere

// A friend's account tab: the friend's picture and figures on the left, the four balances as plain
// readouts on the right, the nine power-ups on their tray below and the three power-up gifts beside
// them, usable while the friend can be gifted. The phone's tab is shorter and shown smaller, laid
// out as the player's own: larger captions, a tighter column of balances and gifts a thumb can hit.
Item {
    id: tabSkin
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
        text: tabSkin.host ? tabSkin.host.name : ""
    }
    // Level and bingos side by side, the daily token bonus beneath them (across the whole width on
    // the phone, so its long caption keeps a readable size).
    Item {
        x: 128; y: tabSkin.phone ? 52 : 56
        width: 330; height: 86
        Repeater {
            model: [
                { caption: "account_level", value: tabSkin.host ? tabSkin.host.level : 0, name: "levelLabel" },
                { caption: "account_bingos", value: tabSkin.host ? tabSkin.host.bingos : 0, name: "bingosLabel" },
                { caption: "account_daily_rate", value: tabSkin.host ? tabSkin.host.dailyTokenBonusRate : 0, name: "dailyRateLabel" }
            ]
            Item {
                x: index === 1 ? 170 : 0
                y: index === 2 ? (tabSkin.phone ? 48 : 42) : 0
                width: index === 2 && tabSkin.phone ? 330 : 160; height: 40
                OutlinedLabel {
                    width: parent.width; height: tabSkin.phone ? 21 : 16
                    fit: true
                    minimumFontSize: tabSkin.phone ? 16 : 8
                    fontSize: tabSkin.phone ? 18 : 13
                    outlineWidth: tabSkin.phone ? 1.5 : 1
                    color: Theme.gold
                    text: qsTranslate("profile", modelData.caption)
                }
                OutlinedLabel {
                    objectName: modelData.name
                    y: tabSkin.phone ? 20 : 16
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
        x: parent.width - 266; y: tabSkin.phone ? 4 : 6
        spacing: tabSkin.phone ? 0 : 2
        FriendsAccountBalance {
            objectName: "coinCurrencyButton"
            phone: tabSkin.phone
            symbol: "BCoinsIcon"
            caption: qsTranslate("profile", "account_coins")
        }
        FriendsAccountBalance {
            objectName: "tokenCurrencyButton"
            phone: tabSkin.phone
            symbol: "BTokensIcon"
            caption: qsTranslate("profile", "account_tokens")
        }
        FriendsAccountBalance {
            objectName: "keyCurrencyButton"
            phone: tabSkin.phone
            symbol: "BKeysIcon"
            caption: qsTranslate("profile", "account_keys")
        }
        FriendsAccountBalance {
            objectName: "powerupCurrencyButton"
            phone: tabSkin.phone
            symbol: "BPowerupsIcon"
            caption: qsTranslate("profile", "account_powerups")
        }
    }

    // The power-ups.
    OutlinedLabel {
        objectName: "powerupsTitleLabel"
        x: 20; y: tabSkin.phone ? 150 : 238
        width: 300; height: 26
        fit: true
        fontSize: 20
        outlineWidth: 2
        color: Theme.gold
        text: qsTranslate("profile", "friends_account_powerups_title")
    }
    SymbolVisualElement {
        objectName: "powerupsBackground"
        x: 14; y: tabSkin.phone ? 180 : 268
        width: tabSkin.phone ? 480 : 520; height: 200
        linkageName: "BPowerupsBgProfile"
    }
    Grid {
        x: 30; y: tabSkin.phone ? 192 : 280
        columns: 5
        columnSpacing: tabSkin.phone ? 18 : 26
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
        x: parent.width - 220; y: tabSkin.phone ? 230 : 246
        width: 200; height: 22
        fit: true
        fontSize: tabSkin.phone ? 18 : 17
        outlineWidth: 1.5
        color: Theme.gold
        text: qsTranslate("profile", "account_gift_title")
    }
    Column {
        x: parent.width - 240; y: tabSkin.phone ? 250 : 274
        spacing: tabSkin.phone ? 3 : 10
        Repeater {
            model: [
                { name: "giftSingleButton", type: "1010", caption: "account_gift_single" },
                { name: "giftCoinButton", type: "1013", caption: "account_gift_coin" },
                { name: "giftChestButton", type: "1014", caption: "account_gift_chest" }
            ]
            Item {
                width: 220; height: tabSkin.phone ? 54 : 56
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
                    x: 58; y: tabSkin.phone ? 1 : 3
                    width: 162; height: tabSkin.phone ? 52 : 50
                    buttonStyle: "primary"
                    // A power-up's long name ("Сундук сокровищ", "Casilla de monedas") keeps the
                    // button at its width, inside the profile's rim.
                    fontSize: 16
                    captionMargin: 12
                    enabled: tabSkin.host ? tabSkin.host.canGift : false
                    label: qsTranslate("profile", modelData.caption)
                    onUiClick: tabSkin.host.giftClick(modelData.type)
                }
            }
        }
    }
}
