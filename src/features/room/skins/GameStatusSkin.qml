import QtQuick
import Caldmere

// The status panel on a tablet: the room's name over its three counters (players, cards, bingos
// left), then the three power-up indicators of the round, the chest's red count badge, and the
// win chart that opens the ways to win.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 226; implicitHeight: 170

    // The panel, the city and the counters are shown, never pressed: they stay out of the search
    // for what a press reaches.
    Panel {
        objectName: "BStatusBackground"
        anchors.fill: parent
        enabled: false
    }
    GlowLabel {
        objectName: "cityLabel"
        enabled: false
        x: 8; y: 6
        width: parent.width - 16; height: 34
        fit: true
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "heavy"
        fontSize: 28
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: hostComponent.cityName
    }
    // Before the room is entered there is no name and no count yet: the five column balls hold the
    // well so the panel does not stand empty.
    Row {
        objectName: "waitingBalls"
        enabled: false
        visible: !hostComponent.countGroupVisible && hostComponent.cityName === ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 38
        spacing: 6
        Repeater {
            model: ["B", "I", "N", "G", "O"]
            Item {
                width: 36; height: 36
                Ball { anchors.fill: parent; tone: Theme.columns[index] }
                BLabel {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontFamily: "heavy"
                    fontSize: 15
                    color: Theme.columns[index]
                    text: modelData
                }
            }
        }
    }
    // The counters' captions read at one size in every language; one too long for its column
    // takes a second line rather than smaller type. The players' column is the widest, for the
    // languages whose single word for them runs longest.
    Row {
        x: 5; y: 40
        enabled: false
        visible: hostComponent.countGroupVisible
        RoomCounter {
            columnWidth: 76; captionSize: 13; captionLines: 2
            countObjectName: "playerCount"; captionObjectName: "playersLabel"
            count: hostComponent.playerCount
            caption: qsTranslate("room", "status_players")
        }
        RoomCounter {
            columnWidth: 68; captionSize: 13; captionLines: 2
            countObjectName: "cardCount"; captionObjectName: "cardsLabel"
            count: hostComponent.totalCards
            caption: qsTranslate("room", "status_cards")
        }
        Row {
            objectName: "bingosLeftGroup"
            transformOrigin: Item.Center
            RoomCounter {
                columnWidth: 72; captionSize: 13; captionLines: 2
                countObjectName: "bingoCount"; captionObjectName: "bingoLabel"
                count: hostComponent.bingosLeft
                caption: qsTranslate("room", "status_bingos_left")
            }
        }
    }
    // The bottom row: the indicators on the left, the win chart and its caption on the right, with
    // the chest's badge on its indicator's top corner, clear of the chart. The caption reads at the
    // counters' size in every language, on two lines where it runs long.
    Row {
        x: 8; y: 124
        spacing: 4
        StatusIndicator {
            objectName: "BDoublePayoutIndicator"
            width: 32; height: 32
            sign: "x2"
            tone: Theme.columns[4]
            opacity: 0.1
        }
        StatusIndicator {
            objectName: "BDoubleXPIndicator"
            width: 32; height: 32
            // Experience as the language shortens it ("XP", "ОП").
            sign: qsTranslate("global", "global_xp_sign")
            tone: Theme.blue
            opacity: 0.1
        }
        Item {
            width: 32; height: 32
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
                x: 18; y: -9
                width: 22; height: 22
                fill: Theme.columns[1]
                text: hostComponent.chestCount
            }
        }
    }
    // The win chart: a tiny card of the winning lines, and its caption beside it.
    Item {
        objectName: "BWinChart1"
        x: 118; y: 121
        width: 30; height: 38
        Box {
            anchors.fill: parent
            radius: 6
            color: Theme.cardCream
            border.color: Theme.gold
            border.width: 2
        }
        Grid {
            anchors.centerIn: parent
            columns: 3; spacing: 2
            Repeater {
                model: 9
                Box {
                    width: 6; height: 6; radius: 3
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
        x: 150; y: 116
        width: parent.width - x - 4; height: 48
        GlowLabel {
            objectName: "waysToWinLabel"
            anchors.fill: parent
            wordWrap: true
            fit: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontFamily: "extraBold"
            fontSize: 13
            color: Theme.white
            styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
            text: qsTranslate("room", "status_ways_to_win")
        }
        MouseArea {
            anchors.fill: parent
            onClicked: hostComponent.onWaysToWinClick()
        }
    }
}
