import QtQuick
import Caldmere

// The celebration: a trophy for each place won, the round's award in four figures, the share box
// and the way on. Without a win the figures grow and take the trophies' room.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool won: state !== "noBingos"
    width: 785
    height: 380

    OutlinedLabel {
        objectName: "headlineLabel"
        x: 40; y: 8
        width: parent.width - 80; height: 46
        fit: true
        fontSize: 32
        outlineWidth: 3
        color: Theme.gold
        text: skin.won ? qsTranslate("popup", "eog_celebration_frame_component_skin_you_won")
                       : qsTranslate("popup", "eog_celebration_frame_component_skin_round_over")
    }

    Row {
        objectName: "placeList"
        visible: skin.won
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        height: 112
        spacing: 14
        Repeater {
            model: skin.host ? skin.host.rankArray : []
            ShareWinItemRenderer {
                id: renderer
                width: 96; height: 112
                rank: modelData
                SymbolVisualElement {
                    id: trophy
                    objectName: "BPlaceAll"
                    anchors.centerIn: parent
                    linkageName: "BPlaceAll"
                    frame: Math.max(1, renderer.rank)
                    visible: renderer.revealed
                    scale: renderer.revealed ? 1 : 0.2
                    Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.OutBack } }
                }
                OutlinedLabel {
                    objectName: "placeLabel"
                    x: 23; y: 81
                    width: 50; height: 24
                    fit: true
                    fontSize: 20
                    outlineWidth: 2
                    color: renderer.rank === 1 ? Theme.gold : renderer.rank === 2 ? "#D9DEE8"
                         : renderer.rank === 3 ? "#E08A4A" : Theme.blue
                    text: "#" + renderer.rank
                    opacity: renderer.revealed && trophy.scale > 0.95 ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 150 } }
                }
            }
        }
    }

    Grid {
        id: figures
        objectName: "payoutFigures"
        anchors.horizontalCenter: parent.horizontalCenter
        y: skin.won ? 184 : 70
        columns: skin.won ? 4 : 2
        spacing: skin.won ? 14 : 24
        scale: skin.won ? 1 : 1.3
        transformOrigin: Item.Top
        PayoutFigure { symbol: "BXpIcon"; labelName: "xpLabel"; amount: skin.host ? skin.host.xp : 0 }
        PayoutFigure { symbol: "BCoinsIcon"; labelName: "coinLabel"; amount: skin.host ? skin.host.coin : 0 }
        PayoutFigure { symbol: "BTokensIcon"; labelName: "tokenLabel"; amount: skin.host ? skin.host.token : 0 }
        PayoutFigure {
            symbol: "BChestsIcon"; labelName: "chestLabel"
            amount: skin.host ? skin.host.treasureChests : 0
        }
    }

    // The share box: shown after a win.
    Row {
        objectName: "shareRow"
        visible: skin.won
        anchors.horizontalCenter: parent.horizontalCenter
        y: 246
        spacing: 10
        MouseArea {
            objectName: "checkBox"
            width: 36; height: 36
            onClicked: skin.host.onCheckboxClick()
            Box {
                anchors.fill: parent
                radius: 8
                color: Theme.cardCream
                border.color: Theme.ink; border.width: 3
            }
            Box {
                visible: skin.host ? skin.host.sharePost : true
                anchors.centerIn: parent
                width: 18; height: 18; radius: 4
                color: Theme.goGreen
            }
        }
        OutlinedLabel {
            objectName: "shareLabel"
            width: 300; height: 36
            fit: true
            fontSize: 20
            outlineWidth: 2
            text: qsTranslate("popup", "eog_celebration_frame_component_skin_share")
        }
    }

    Row {
        objectName: "buttonRow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 64
        spacing: 20
        RewardsButton {
            objectName: "continueButton"
            visible: skin.host ? skin.host.showContinueButton : false
            enabled: skin.host ? !skin.host.animationIsRunning : false
            color: Theme.blue
            text: qsTranslate("popup", "eog_celebration_frame_component_skin_continue")
            onClicked: skin.host.onContinueClick()
        }
        RewardsButton {
            objectName: "openChestsButton"
            visible: skin.host ? skin.host.showOpenButton : false
            enabled: skin.host ? !skin.host.animationIsRunning : false
            text: skin.host ? qsTranslate("popup", skin.host.openChestsBtnLabel) : ""
            onClicked: skin.host.onOpenChests()
        }
        RewardsButton {
            objectName: "getKeysAndOpenButton"
            width: 230
            visible: skin.host ? skin.host.showBuyAndOpenButton : false
            enabled: skin.host ? !skin.host.animationIsRunning : false
            color: Theme.gold
            text: skin.host ? qsTranslate("popup", skin.host.getKeysAndOpenBtnLabel) : ""
            onClicked: skin.host.onGetKeysAndOpen()
        }
    }

    states: [
        State { name: "earnedBingos" },
        State { name: "noBingos" }
    ]
}
