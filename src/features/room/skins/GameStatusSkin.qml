import QtQuick
import Caldmere

// The status panel on a tablet: the room's name over its three counters (players, cards, bingos
// left), then the three power-up indicators of the round, the chest's red count badge, and the
// win chart that opens the ways to win.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 226; implicitHeight: 170

    Panel {
        objectName: "BStatusBackground"
        anchors.fill: parent
    }
    GlowLabel {
        objectName: "cityLabel"
        x: 8; y: 6
        width: parent.width - 16; height: 34
        fit: true
        horizontalAlignment: Text.AlignHCenter
        fontFamily: Theme.heavy
        fontSize: 28
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: hostComponent.cityName
    }
    Row {
        x: 8; y: 42
        visible: hostComponent.countGroupVisible
        RoomCounter {
            columnWidth: 70
            countObjectName: "playerCount"; captionObjectName: "playersLabel"
            count: hostComponent.playerCount
            caption: qsTranslate("room", "status_players")
        }
        RoomCounter {
            columnWidth: 70
            countObjectName: "cardCount"; captionObjectName: "cardsLabel"
            count: hostComponent.totalCards
            caption: qsTranslate("room", "status_cards")
        }
        Row {
            objectName: "bingosLeftGroup"
            transformOrigin: Item.Center
            RoomCounter {
                columnWidth: 70
                countObjectName: "bingoCount"; captionObjectName: "bingoLabel"
                count: hostComponent.bingosLeft
                caption: qsTranslate("room", "status_bingos_left")
            }
        }
    }
    Row {
        x: 12; y: 116
        spacing: 8
        StatusIndicator {
            objectName: "BDoublePayoutIndicator"
            sign: "x2"
            tone: Theme.columns[4]
            opacity: 0.1
        }
        StatusIndicator {
            objectName: "BDoubleXPIndicator"
            sign: "XP"
            tone: Theme.blue
            opacity: 0.1
        }
        Item {
            width: 38; height: 38
            StatusIndicator {
                objectName: "BChestIndicator"
                anchors.fill: parent
                sign: "\u25A3"
                tone: Theme.columns[3]
                opacity: 0.3
            }
            Badge {
                objectName: "BRedAmount"
                visible: hostComponent.chestCount > 0
                x: 24; y: -6
                width: 22; height: 22
                fill: Theme.columns[1]
                text: hostComponent.chestCount
            }
        }
    }
    // The win chart: a tiny card of the winning lines, and its caption beside it.
    Item {
        objectName: "BWinChart1"
        x: parent.width - 84; y: 112
        width: 40; height: 44
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Theme.cardCream
            border.color: Theme.gold
            border.width: 2
        }
        Grid {
            anchors.centerIn: parent
            columns: 3; spacing: 3
            Repeater {
                model: 9
                Rectangle {
                    width: 7; height: 7; radius: 3.5
                    color: index % 4 === 0 ? Theme.columns[1] : "#C9CFDC"
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: hostComponent.onWaysToWinClick()
        }
    }
    Item {
        objectName: "winChartCaption"
        x: parent.width - 42; y: 112
        width: 38; height: 44
        GlowLabel {
            anchors.fill: parent
            wordWrap: true
            fit: true
            verticalAlignment: Text.AlignVCenter
            fontFamily: Theme.extraBold
            fontSize: 11
            color: Theme.white
            styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
            text: qsTranslate("room", "status_ways_to_win")
        }
        MouseArea {
            anchors.fill: parent
            onClicked: hostComponent.onWaysToWinClick()
        }
    }
}
