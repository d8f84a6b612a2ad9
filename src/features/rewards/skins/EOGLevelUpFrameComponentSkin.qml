import QtQuick
import Caldmere

// The level reached at the end of the round: the star with the level, the award, the share box
// and, when the level opens a room, that room and the way straight there.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool unlocked: state === "cityUnlocked"
    readonly property bool busy: host ? host.animationIsRunning : true
    // The phone's popup leaves a narrower frame: the room's card moves to the edge beside the award.
    readonly property bool narrow: width < 770
    width: 785
    height: 380

    OutlinedLabel {
        objectName: "titleLabel"
        x: 30; y: 2
        width: parent.width - 60; height: 44
        fit: true
        fontSize: 32
        outlineWidth: 3
        color: Theme.gold
        text: qsTranslate("popup", "level_up_title")
    }

    Item {
        id: body
        objectName: "levelGroup"
        x: skin.unlocked ? 10 : (parent.width - width) / 2
        y: 50
        width: 470; height: 200
        LevelUpStar {
            x: 0; y: 0
            width: 200; height: 200
            level: skin.host ? skin.host.level : 0
        }
        OutlinedLabel {
            objectName: "congratsLabel"
            x: 210; y: 0
            width: 260; height: 56
            fit: true
            wordWrap: true
            fontSize: 24
            outlineWidth: 2.5
            text: qsTranslate("popup", "level_up_congrats").arg(skin.host ? skin.host.level : 0)
        }
        OutlinedLabel {
            objectName: "rewardLabel"
            x: 210; y: 58
            width: 260; height: 28
            fit: true
            fontSize: 20
            outlineWidth: 2
            color: Theme.gold
            text: qsTranslate("popup", "level_up_reward")
        }
        Column {
            objectName: "awardGroup"
            x: 216; y: 88
            spacing: 4
            PayoutFigure {
                symbol: "BCoinsIcon"; labelName: "coinsAwardLabel"
                width: 180
                amount: skin.host ? skin.host.coinsAward : 0
            }
            PayoutFigure {
                symbol: "BTokensIcon"; labelName: "tokensAwardLabel"
                width: 180
                amount: skin.host ? skin.host.awardWeight : 0
            }
        }
    }

    UnlockedRoomCard {
        objectName: "cityGroup"
        visible: skin.unlocked
        x: parent.width - width - (skin.narrow ? 8 : 30); y: 56
        width: skin.narrow ? 250 : 260; height: 230
        cityName: skin.host ? skin.host.cityName : ""
        pictureUrl: skin.host ? skin.host.levelUpIconUrl : ""
        cityKey: skin.host ? skin.host.cityKey : ""
        slot: skin.host ? skin.host.isClassicSlot : false
    }

    LevelUpShareBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 108
        ticked: skin.host ? skin.host.sharePost : true
        onToggled: skin.host.onCheckboxClick()
    }

    Row {
        objectName: "buttonRow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 62
        spacing: 20
        RewardsButton {
            objectName: "continueButton"
            enabled: !skin.busy
            color: skin.unlocked ? Theme.blue : Theme.goGreen
            text: qsTranslate("popup", "level_up_continue")
            onClicked: skin.host.onContinueClick()
        }
        RewardsButton {
            objectName: "goButton"
            visible: skin.unlocked
            enabled: !skin.busy
            width: 220
            text: qsTranslate("popup", "level_up_go")
            onClicked: skin.host.onGoClick()
        }
    }

    states: [
        State { name: "cityUnlocked" },
        State { name: "normal" }
    ]
}
