import QtQuick
import Caldmere

// The daily bonus: a burst behind the day's tokens, one row per part of the bonus, the total, and
// the collect button; subscribers see their extras and, when they have not joined, the club offer.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 560
    implicitHeight: 460
    // The subscriber's rows are three more: every row is a little lower then.
    property int rowHeight: 34

    Panel {
        anchors.fill: parent
    }
    Ribbon {
        id: title
        objectName: "titleRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: 320
        text: qsTranslate("dailybonus", "daily_bonus_title")
    }

    Item {
        id: picture
        objectName: "bonusPicture"
        x: 26; y: 44
        width: 150; height: 150
        Burst {
            anchors.fill: parent
            color: skin.state === "subscription" ? Qt.rgba(0.85, 0.9, 1, 0.9) : Qt.rgba(1, 0.78, 0.16, 0.9)
        }
        NavTokenIcon {
            anchors.centerIn: parent
            width: 84; height: 60
        }
        Badge {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            implicitHeight: 34
            text: skin.host ? "+" + skin.host.totalTokens : ""
        }
    }
    Item {
        id: platinumPicture
        objectName: "platinumPicture"
        visible: false
        x: 60; y: 206
        width: 84; height: 84
        KitShape {
            anchors.fill: parent
            kind: KitShape.Star
            color: "#E6ECF7"
            glowColor: Qt.rgba(1, 1, 1, 0.5)
        }
    }

    OutlinedLabel {
        id: headline
        objectName: "headlineLabel"
        x: 190; y: 52
        width: parent.width - 214; height: 40
        fit: true
        fontSize: 26
        outlineWidth: 2.5
        color: Theme.gold
        text: qsTranslate("dailybonus", "daily_bonus_headline")
    }

    Column {
        id: rows
        x: 190; y: 104
        width: parent.width - 214
        spacing: 2
        DailyBonusRow {
            height: skin.rowHeight
            caption: qsTranslate("dailybonus", "daily_bonus_base")
            amount: skin.host ? skin.host.basePart : 0
        }
        DailyBonusRow {
            height: skin.rowHeight
            caption: qsTranslate("dailybonus", "daily_bonus_email")
            amount: skin.host ? skin.host.emailPart : 0
        }
        DailyBonusRow {
            height: skin.rowHeight
            caption: qsTranslate("dailybonus", "daily_bonus_postcards")
            amount: skin.host ? skin.host.postcardPart : 0
        }
        Column {
            id: subscriberRows
            objectName: "subscriberRows"
            visible: false
            width: parent.width
            spacing: 2
            DailyBonusRow {
            height: skin.rowHeight
                caption: qsTranslate("dailybonus", "daily_bonus_platinum_tokens")
                amount: skin.host ? skin.host.platinumTokens : 0
            }
            DailyBonusRow {
            height: skin.rowHeight
                caption: qsTranslate("dailybonus", "daily_bonus_platinum_powerups")
                amount: skin.host ? skin.host.platinumPowerUps : 0
                icon: "powerup"
            }
            DailyBonusRow {
            height: skin.rowHeight
                caption: qsTranslate("dailybonus", "daily_bonus_platinum_keys")
                amount: skin.host ? skin.host.platinumKeys : 0
                icon: "key"
            }
        }
        DailyBonusRow {
            height: skin.rowHeight
            caption: qsTranslate("dailybonus", "daily_bonus_slots")
            amount: skin.host ? skin.host.slotsCoins : 0
            icon: "coin"
        }
    }

    Box {
        id: totalBand
        x: 24
        y: parent.height - 128
        width: parent.width - 48; height: 50
        radius: height / 2
        color: Theme.ink
        border.color: Theme.panelEdge
        border.width: 2
        OutlinedLabel {
            id: totalLabel
            objectName: "totalLabel"
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            fit: true
            fontSize: 26
            outlineWidth: 2.5
            text: qsTranslate("dailybonus", "daily_bonus_total", "", skin.host ? skin.host.totalTokens : 0)
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 70
        spacing: 24
        NavGlossButton {
            objectName: "collectButton"
            text: qsTranslate("dailybonus", "daily_bonus_collect")
            onClicked: skin.host.collect()
        }
        NavGlossButton {
            id: joinButton
            objectName: "joinButton"
            visible: false
            color: "#8E9BB5"
            text: qsTranslate("dailybonus", "daily_bonus_join")
            onClicked: skin.host.joinPlatinumClubClick()
        }
    }

    states: [
        State { name: "normal" },
        State {
            name: "subscription"
            PropertyChanges { target: subscriberRows; visible: true }
            PropertyChanges { target: skin; rowHeight: 29 }
            PropertyChanges { target: rows; y: 82 }
            PropertyChanges { target: platinumPicture; visible: true }
            PropertyChanges { target: picture; y: 40; width: 130; height: 130 }
            PropertyChanges { target: title; text: qsTranslate("dailybonus", "daily_bonus_title_platinum") }
            PropertyChanges {
                target: headline
                y: 38
                text: qsTranslate("dailybonus", "daily_bonus_headline_platinum")
            }
            PropertyChanges {
                target: totalLabel
                text: qsTranslate("dailybonus", "daily_bonus_total_platinum", "", skin.host ? skin.host.totalTokens : 0)
            }
            PropertyChanges { target: joinButton; visible: skin.host ? !skin.host.isPlatinumSubscriber : false }
        }
    ]
}
