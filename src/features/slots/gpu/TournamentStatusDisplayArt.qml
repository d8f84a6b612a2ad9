import QtQuick
import Caldmere

// The tournament panel of the slot machine: a steel plate riveted to the cabinet with a gold rim,
// the title, an LED window for the time left, the pot or the next start, and the top three rows.
// Every text comes from the panel; nothing here takes a touch.
Item {
    id: art
    property var hostComponent
    width: 162; height: 195

    // The plate (the panel's background texture).
    Item {
        objectName: "background"
        width: 162; height: 195
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "#5A3A08"
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 11
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE27A" }
                GradientStop { position: 0.5; color: Theme.gold }
                GradientStop { position: 1.0; color: "#C98A10" }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: 9
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#F4F6FA" }
                GradientStop { position: 0.45; color: "#C9D0DC" }
                GradientStop { position: 1.0; color: "#98A3B6" }
            }
        }
        // Gloss over the top of the plate.
        Rectangle {
            x: 8; y: 7
            width: parent.width - 16; height: 18
            radius: 8
            color: "#66FFFFFF"
        }
        Repeater {
            model: [Qt.point(10, 30), Qt.point(146, 30), Qt.point(10, 179), Qt.point(146, 179)]
            Rectangle {
                x: modelData.x; y: modelData.y
                width: 6; height: 6; radius: 3
                color: "#7D8796"
                border.color: "#4B5361"; border.width: 1
            }
        }
        // The LED window behind the timer.
        Rectangle {
            x: 30; y: 24
            width: 102; height: 34
            radius: 6
            color: "#1A0505"
            border.color: "#4B5361"; border.width: 2
        }
        // The well the rows sit in.
        Rectangle {
            x: 8; y: 90
            width: 146; height: 98
            radius: 7
            color: "#E6EAF1"
            border.color: "#7D8796"; border.width: 1
        }
    }

    OutlinedLabel {
        objectName: "title"
        x: 0; y: -2
        width: 162; height: 30
        fit: true
        fontFamily: "heavy"
        fontSize: 18
        outlineWidth: 0
        color: "#333A46"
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
        minimumFontSize: 8
        fontFamily: "extraBold"
        fontSize: 13
        outlineWidth: 0
        color: "#333A46"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: art.hostComponent ? art.hostComponent.statusTxt : ""
    }
    // The leaderboard: at most three rows, no selection, no scrolling.
    Column {
        objectName: "leaderboard"
        x: 10; y: 90
        width: 142; height: 120
        Repeater {
            model: art.hostComponent ? art.hostComponent.leaderboardItems : []
            TournamentLeaderboardIR {
                id: row
                rowData: modelData
                // The rule across the top of the row.
                Rectangle { x: 0; y: 1; width: parent.width; height: 1; color: "#000000" }
                Rectangle {
                    objectName: "playerHighlight"
                    x: 28; y: 4
                    width: 108; height: 25
                    radius: 6
                    visible: row.highlighted
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#5FA8FF" }
                        GradientStop { position: 1.0; color: "#1F5FC8" }
                    }
                    border.color: Theme.ink; border.width: 1
                }
                Rectangle {
                    x: 0; y: (parent.height - height) / 2 + 1
                    width: 26; height: 26; radius: 13
                    color: Theme.white
                    border.color: "#7D8796"; border.width: 1
                    BitmapLoaderVisualElement {
                        objectName: "avatar"
                        anchors.fill: parent
                        anchors.margins: 1
                        ellipseWidth: width; ellipseHeight: height
                        url: row.avatarUrl
                    }
                }
                OutlinedLabel {
                    objectName: "rowText"
                    x: 32; y: 2
                    width: 104; height: 30
                    fit: true
                    minimumFontSize: 8
                    fontFamily: "extraBold"
                    fontSize: 13
                    outlineWidth: 0
                    color: row.labelColor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    text: row.labelTxt
                }
            }
        }
    }
}
