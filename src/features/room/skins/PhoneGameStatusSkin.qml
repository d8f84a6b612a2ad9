import QtQuick
import Caldmere

// The status panel on a phone: two counters only, the cards in play and the bingos left, their
// captions in capitals one word a line. No indicators and no win chart. The counters are the
// tablet's: in every language both captions read at the one size the language's caption asks for,
// drawn whole on up to two lines inside the panel.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 190; implicitHeight: 86

    // Without its counts (before the round) the panel is not drawn: an empty plate says nothing.
    Panel {
        anchors.fill: parent
        radius: 12
        visible: hostComponent.countGroupVisible
    }
    Row {
        x: 3; y: 1
        visible: hostComponent.countGroupVisible
        RoomCounter {
            columnWidth: (skin.width - 6) / 2
            captionSize: hostComponent.captionFontSize()
            captionLines: 2
            countGlow: hostComponent.adjustFilterScale(3); captionGlow: hostComponent.adjustFilterScale(2)
            countObjectName: "cardCount"; captionObjectName: "cardsLabel"
            count: hostComponent.totalCards
            caption: qsTranslate("room", "status_cards").toUpperCase()
        }
        RoomCounter {
            columnWidth: (skin.width - 6) / 2
            captionSize: hostComponent.captionFontSize()
            captionLines: 2
            countGlow: hostComponent.adjustFilterScale(3); captionGlow: hostComponent.adjustFilterScale(2)
            countObjectName: "bingoCount"; captionObjectName: "bingoLabel"
            count: hostComponent.bingosLeft
            caption: hostComponent.processBingosLeft(qsTranslate("room", "status_bingos_left"))
        }
    }
}
