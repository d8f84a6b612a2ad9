import QtQuick
import Caldmere

// The small prompt of the first-game tutorial: a rounded panel with the step's instruction,
// the guide's pose when one is set, and the pictures a step needs (the bingo lines while the balls
// are explained, the token while cards are bought).
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    width: 188
    height: 558
    visible: host ? host.promptText !== "" : false

    // A panel of the room's own, whole: the panels under the shade do not show through its words.
    Panel {
        objectName: "shadow"
        x: 0; y: 0
        width: 188; height: 558
        radius: 20
    }
    TutorialGuide {
        id: character
        objectName: "character"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        scale: 0.8
        pose: skin.host ? skin.host.characterAssetName : ""
    }
    DropShadowLabel {
        objectName: "promptLabel"
        x: 14
        y: skin.height * 0.42
        width: skin.width - 28
        height: skin.height * 0.5
        fontFamily: "MikadoBlack"
        fontSize: 20
        color: "#FFFFFF"
        wordWrap: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        text: skin.host ? skin.host.promptText : ""
    }
    // The bingo lines: a small card whose middle row, column and diagonal light up.
    Item {
        id: combinations
        objectName: "bingoCombinations"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 110; height: 110
        Box { anchors.fill: parent; radius: 10; color: Theme.cardCream; border.color: Theme.gold; border.width: 3 }
        Grid {
            x: 10; y: 10; columns: 5; spacing: 4
            Repeater {
                model: 25
                Box {
                    width: 14; height: 14; radius: 7
                    color: (index % 6 === 0) ? Theme.columns[index % 5] : "#E6DCC2"
                }
            }
        }
    }
    Item {
        id: tokens
        objectName: "tokensIcon"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 80; height: 50
        Box { anchors.fill: parent; radius: 8; color: "#F32948"; border.color: "#8E1025"; border.width: 3 }
        Box { anchors.centerIn: parent; width: 50; height: 20; radius: 4; color: "transparent"; border.color: "#FFD7DD"; border.width: 2 }
    }

    states: [
        // The step's picture takes the guide's place.
        State {
            name: "buyCardsActionTutorialState"
            PropertyChanges { target: tokens; visible: true }
            PropertyChanges { target: character; visible: false }
        },
        State {
            name: "callBingoActionTutorialState"
            PropertyChanges { target: combinations; visible: true }
            PropertyChanges { target: character; visible: false }
        }
    ]
}
