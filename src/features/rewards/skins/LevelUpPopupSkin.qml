import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The level-up popup: the star with the new level, the award, the share box and, when the level
// opens a room, that room and the way straight there. It closes only through its buttons.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    readonly property bool unlocked: state === "cityUnlocked"
    implicitWidth: 600
    implicitHeight: 375
    autoDisplayClose: false

    PopupPanel {
        anchors.fill: parent
        title: qsTranslate("popup", "level_up_title")
        autoDisplayClose: false
    }

    Item {
        id: levelGroup
        objectName: "levelGroup"
        x: skin.unlocked ? 10 : (parent.width - width) / 2
        y: 70
        width: 370; height: 190
        LevelUpStar {
            x: 0; y: 0
            width: 180; height: 180
            level: skin.host ? skin.host.level : 0
        }
        OutlinedLabel {
            objectName: "rewardLabel"
            x: 184; y: 30
            width: 186; height: 28
            fit: true
            fontSize: 19
            outlineWidth: 2
            color: Theme.gold
            text: qsTranslate("popup", "level_up_reward")
        }
        Column {
            x: 190; y: 62
            spacing: 6
            PayoutFigure {
                symbol: "BCoinsIcon"; labelName: "coinsAwardLabel"
                width: 170
                amount: skin.host ? skin.host.coinsAward : 0
            }
            PayoutFigure {
                symbol: "BTokensIcon"; labelName: "tokensAwardLabel"
                width: 170
                amount: skin.host ? skin.host.tokensAward : 0
            }
        }
    }

    OutlinedLabel {
        objectName: "congratsLabel"
        x: 30; y: 32
        width: parent.width - 60; height: 36
        fit: true
        fontSize: 24
        outlineWidth: 2.5
        text: qsTranslate("popup", "level_up_congrats").arg(skin.host ? skin.host.level : 0)
    }

    UnlockedRoomCard {
        objectName: "cityGroup"
        visible: skin.unlocked
        x: parent.width - width - 14; y: 70
        width: 206; height: 188
        cityName: skin.host ? skin.host.cityName : ""
        pictureUrl: skin.host ? skin.host.levelUpIconUrl : ""
        cityKey: skin.host ? skin.host.cityKey : ""
        slot: skin.host ? skin.host.isClassicSlot : false
    }

    LevelUpShareBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262
        ticked: skin.host ? skin.host.sharePost : true
        onToggled: skin.host.onCheckboxClick()
    }

    Row {
        objectName: "buttonRow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 310
        spacing: 20
        RewardsButton {
            objectName: "continueButton"
            color: skin.unlocked ? Theme.blue : Theme.goGreen
            text: qsTranslate("popup", "level_up_continue")
            onClicked: skin.host.onContinueClick()
        }
        RewardsButton {
            objectName: "goButton"
            visible: skin.unlocked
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
