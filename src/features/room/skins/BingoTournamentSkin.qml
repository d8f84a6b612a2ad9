import QtQuick
import Caldmere

// The room's tournament panel: the timer, the status line, the token pot while running, and the
// top three rows.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 220; implicitHeight: 200
    state: "running"

    // The room's panels' own look, so that it sits with the status, winners and chat; it ends
    // under its last line, not at the foot of the place the room leaves it.
    Panel {
        objectName: "background"
        width: parent.width
        height: Math.min(parent.height, lines.implicitHeight + 2 * lines.y)
    }
    // Laid out at the width the room gives it and drawn at full size, so that every line reads at
    // the size of the other panels' small print: the status wraps to a second line where it runs
    // long (between tournaments, when the pot is not shown).
    // Inside the panel's rim (4 units), so that the rows' faces and boxes stand on its face.
    Column {
        id: lines
        objectName: "lines"
        x: 4; y: 5
        width: parent.width - 8
        spacing: 0
        OutlinedLabel {
            objectName: "titleLabel"
            width: parent.width; height: 17
            fit: true
            fontFamily: "heavy"
            fontSize: 15
            outlineWidth: 1.5
            outlineColor: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("game", "bingo_tournament_title")
        }
        OutlinedLabel {
            objectName: "timerLabel"
            width: parent.width; height: 16
            // A face a second, none shown twice: none kept.
            keepsPictures: false
            fit: true
            fontFamily: Theme.led
            fontSize: 15
            outlineWidth: 0
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.hostComponent ? skin.hostComponent.timerTxt : ""
        }
        OutlinedLabel {
            id: status
            objectName: "statusLabel"
            width: parent.width; height: 15
            fit: true
            wordWrap: true
            minimumFontSize: 12
            fontFamily: "extraBold"
            fontSize: 12
            outlineWidth: 0
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.hostComponent ? skin.hostComponent.statusTxt : ""
        }
        // The pot: the game's token beside the amount, as the buy buttons show their prices.
        Row {
            id: pot
            objectName: "potRow"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 22
            spacing: 5
            Item {
                objectName: "potSymbol"
                width: 24; height: 18
                anchors.verticalCenter: parent.verticalCenter
                RoomToken { anchors.fill: parent }
            }
            OutlinedLabel {
                objectName: "potLabel"
                width: Math.min(implicitWidth, lines.width - 30); height: 22
                fit: true
                fontFamily: "heavy"
                fontSize: 18
                outlineWidth: 2
                outlineColor: Theme.ink
                color: Theme.gold
                verticalAlignment: Text.AlignVCenter
                text: skin.hostComponent ? skin.hostComponent.potValueTxt : ""
            }
        }
        Item { width: 1; height: 2 }
        Column {
            objectName: "leaderboardList"
            width: parent.width
            spacing: 1
            Repeater {
                model: skin.hostComponent ? skin.hostComponent.leaderboard : []
                BingoTournamentIR {
                    width: parent.width
                    height: 17
                    data: modelData
                }
            }
        }
    }

    states: [
        State {
            name: "running"
            PropertyChanges { target: pot; visible: true; height: 22 }
        },
        State {
            name: "waitingForNewRound"
            PropertyChanges { target: pot; visible: false; height: 0 }
            PropertyChanges { target: status; height: 30 }
        }
    ]
}
