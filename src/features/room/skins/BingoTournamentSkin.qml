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
    Column {
        id: lines
        objectName: "lines"
        x: 8; y: 8
        width: parent.width - 16
        spacing: 2
        OutlinedLabel {
            objectName: "titleLabel"
            width: parent.width; height: 20
            fit: true
            fontFamily: "heavy"
            fontSize: 20
            outlineWidth: 2
            outlineColor: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("game", "bingo_tournament_title")
        }
        OutlinedLabel {
            objectName: "timerLabel"
            width: parent.width; height: 22
            fit: true
            fontFamily: Theme.led
            fontSize: 20
            outlineWidth: 0
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.hostComponent ? skin.hostComponent.timerTxt : ""
        }
        OutlinedLabel {
            objectName: "statusLabel"
            width: parent.width; height: 18
            fit: true
            minimumFontSize: 9
            fontFamily: "extraBold"
            fontSize: 15
            outlineWidth: 0
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.hostComponent ? skin.hostComponent.statusTxt : ""
        }
        Row {
            id: pot
            objectName: "potRow"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 26
            spacing: 6
            Item {
                objectName: "potSymbol"
                width: 30; height: 22
                anchors.verticalCenter: parent.verticalCenter
                Box {
                    anchors.fill: parent
                    radius: 4
                    color: "#E23B4E"
                    border.color: "#7A0D1D"; border.width: 1.5
                }
                Box {
                    anchors.centerIn: parent
                    width: parent.width - 10; height: parent.height - 10
                    radius: 2
                    color: "transparent"
                    border.color: Theme.white; border.width: 1
                }
            }
            OutlinedLabel {
                objectName: "potLabel"
                width: 130; height: 26
                fit: true
                fontFamily: "heavy"
                fontSize: 22
                outlineWidth: 2
                outlineColor: Theme.ink
                color: Theme.gold
                verticalAlignment: Text.AlignVCenter
                text: skin.hostComponent ? skin.hostComponent.potValueTxt : ""
            }
        }
        Column {
            objectName: "leaderboardList"
            width: parent.width
            spacing: 2
            Repeater {
                model: skin.hostComponent ? skin.hostComponent.leaderboard : []
                BingoTournamentIR {
                    width: parent.width
                    height: 24
                    data: modelData
                }
            }
        }
    }

    states: [
        State {
            name: "running"
            PropertyChanges { target: pot; visible: true; height: 26 }
        },
        State {
            name: "waitingForNewRound"
            PropertyChanges { target: pot; visible: false; height: 0 }
        }
    ]
}
