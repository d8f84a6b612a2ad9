import QtQuick
import Caldmere

// The status panel on a phone: two counters only, the cards in play and the bingos left, their
// captions in capitals one word a line. No indicators and no win chart.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 150; implicitHeight: 84

    // Without its counts (before the round) the panel is not drawn: an empty plate says nothing.
    Panel {
        anchors.fill: parent
        radius: 12
        visible: hostComponent.countGroupVisible
    }
    Row {
        x: 6; y: 4
        visible: hostComponent.countGroupVisible
        Column {
            width: 69
            GlowLabel {
                objectName: "cardCount"
                width: parent.width; height: 36
                horizontalAlignment: Text.AlignHCenter
                fontFamily: "heavy"
                fontSize: 30
                color: Theme.gold
                styles: ({ glowColor: Theme.ink, glowBlurXY: hostComponent.adjustFilterScale(3), glowStrength: 4 })
                text: hostComponent.totalCards
            }
            GlowLabel {
                objectName: "cardsLabel"
                width: parent.width; height: 36
                wordWrap: true
                fit: true
                horizontalAlignment: Text.AlignHCenter
                fontFamily: "extraBold"
                fontSize: hostComponent.captionFontSize()
                color: Theme.white
                styles: ({ glowColor: Theme.ink, glowBlurXY: hostComponent.adjustFilterScale(2), glowStrength: 3 })
                text: qsTranslate("room", "status_cards").toUpperCase()
            }
        }
        Column {
            width: 69
            GlowLabel {
                objectName: "bingoCount"
                width: parent.width; height: 36
                horizontalAlignment: Text.AlignHCenter
                fontFamily: "heavy"
                fontSize: 30
                color: Theme.gold
                styles: ({ glowColor: Theme.ink, glowBlurXY: hostComponent.adjustFilterScale(3), glowStrength: 4 })
                text: hostComponent.bingosLeft
            }
            GlowLabel {
                objectName: "bingoLabel"
                width: parent.width; height: 36
                wordWrap: true
                fit: true
                horizontalAlignment: Text.AlignHCenter
                fontFamily: "extraBold"
                fontSize: hostComponent.captionFontSize()
                color: Theme.white
                styles: ({ glowColor: Theme.ink, glowBlurXY: hostComponent.adjustFilterScale(2), glowStrength: 3 })
                text: hostComponent.processBingosLeft(qsTranslate("room", "status_bingos_left"))
            }
        }
    }
}
