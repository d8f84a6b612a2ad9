import QtQuick
import Caldmere

// The tournament panel of the slot machine, on the cabinet's plate (drawn beneath by the panel): the
// title, an LED window for the time left, the pot or the next start, and the top three rows.
// Every text comes from the panel; nothing here takes a touch.
Item {
    id: art
    property var hostComponent
    width: 162; height: 195

    // The LED window behind the timer, and the well the rows sit in, on the panel's plate.
    Box {
        x: 30; y: 24
        width: 102; height: 34
        radius: 6
        color: "#1A0505"
        border.color: Theme.ink; border.width: 2
    }
    readonly property bool hasRows: hostComponent ? hostComponent.leaderboardItems.length > 0 : false
    Box {
        objectName: "leaderboardWell"
        visible: art.hasRows
        x: 8; y: 90
        width: 146; height: 98
        radius: 7
        color: Theme.cardCream
        border.color: Theme.panelEdge; border.width: 1
    }
    // No rows between tournaments: a gold cup in the well's place.
    Item {
        objectName: "trophy"
        visible: !art.hasRows
        x: 46; y: 94
        width: 70; height: 92
        // The handles, behind the bowl.
        Box { x: 2; y: 8; width: 26; height: 30; radius: 13; color: "transparent"; border.color: "#C98A00"; border.width: 6 }
        Box { x: 42; y: 8; width: 26; height: 30; radius: 13; color: "transparent"; border.color: "#C98A00"; border.width: 6 }
        Box {
            x: 12; y: 2
            width: 46; height: 50
            radius: 18
            border.color: "#8E5E00"; border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE889" }
                GradientStop { position: 1.0; color: Theme.gold }
            }
            Box { x: 8; y: 6; width: 8; height: 30; radius: 4; color: Qt.rgba(1, 1, 1, 0.55) }
        }
        Rectangle { x: 29; y: 50; width: 12; height: 18; color: "#C98A00"; border.color: "#8E5E00"; border.width: 1 }
        Box { x: 17; y: 66; width: 36; height: 10; radius: 3; color: Theme.gold; border.color: "#8E5E00"; border.width: 2 }
        Box { x: 11; y: 74; width: 48; height: 14; radius: 4; color: "#5A2A0A"; border.color: Theme.ink; border.width: 2 }
    }

    OutlinedLabel {
        objectName: "title"
        x: 0; y: -2
        width: 162; height: 30
        fit: true
        fontFamily: "heavy"
        fontSize: 18
        outlineWidth: 2
        outlineColor: Theme.ink
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: art.hostComponent ? art.hostComponent.titleTxt : ""
    }
    OutlinedLabel {
        objectName: "timer"
        x: 30; y: 23
        width: 102; height: 36
        fit: true
        fontFamily: Theme.led
        fontSize: 22
        outlineWidth: 0
        color: "#FF2A2A"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: art.hostComponent ? art.hostComponent.timerTxt : ""
    }
    OutlinedLabel {
        objectName: "status"
        x: -2; y: 56
        width: 158; height: 38
        fit: true
        wordWrap: true
        minimumFontSize: 12
        fontFamily: "extraBold"
        fontSize: 13
        outlineWidth: 1.5
        outlineColor: Theme.ink
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: art.hostComponent ? art.hostComponent.statusTxt : ""
    }
    // The leaderboard: at most three rows, no selection, no scrolling. The rows are made by their
    // number and take their items from the panel: a status comes every second, and the rows stand
    // from one to the next, redrawing only the texts that changed.
    Column {
        objectName: "leaderboard"
        x: 10; y: 90
        width: 142; height: 120
        Repeater {
            model: art.hostComponent ? art.hostComponent.leaderboardItems.length : 0
            TournamentLeaderboardIR {
                id: row
                required property int index
                rowData: art.hostComponent ? art.hostComponent.leaderboardItems[index] : undefined
                // The rule across the top of the row.
                Rectangle { x: 0; y: 1; width: parent.width; height: 1; color: "#000000" }
                Avatar {
                    x: 0; y: (parent.height - height) / 2 + 1
                    width: 26; height: 26
                    edge: "#7D8796"
                    pictureName: "avatar"
                    url: row.avatarUrl
                    key: row.avatarKey
                }
                OutlinedLabel {
                    objectName: "rowText"
                    x: 32; y: 2
                    width: 104; height: 30
                    fit: true
                    minimumFontSize: 12
                    fontFamily: "extraBold"
                    fontSize: 13
                    // White on the highlight reads with a thin ink edge, one that leaves the
                    // small letters apart.
                    outlineWidth: row.highlighted ? 1 : 0
                    outlineColor: Theme.ink
                    color: row.labelColor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    text: row.labelTxt
                }
            }
        }
    }
}
