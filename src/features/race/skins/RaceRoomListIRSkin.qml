import QtQuick
import Caldmere

// One race room: the city's picture, the room's name, its cost in tokens, its cards, the length of
// its games and a meter of its seats taken. A selected row glows gold. On a phone a row is tall
// enough for a finger, its picture and figures larger with it.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool picked: host ? host.selected : false
    readonly property bool phone: host ? host.isPhone : false
    // The height of the picture and of each figure's line, centred in the row.
    readonly property int line: phone ? 32 : 21
    readonly property int lineY: (height - line) / 2
    readonly property int figureSize: phone ? 20 : 15
    // Where each column starts, under the list's headers (narrower on a phone).
    readonly property var columnX: phone ? [0, 227, 332, 460, 585] : [0, 261, 366, 484, 600]
    implicitWidth: phone ? 740 : 760
    implicitHeight: phone ? 42 : 25

    Box {
        anchors.fill: parent
        radius: 6
        color: skin.picked ? "#3A5FC0" : (skin.host && skin.host.itemIndex % 2 === 1 ? "#15307A" : "#102866")
        border.color: skin.picked ? Theme.gold : "transparent"
        border.width: 2
    }
    SymbolVisualElement {
        objectName: "roomIcon"
        x: 6; y: skin.lineY
        width: skin.line; height: skin.line
        linkageName: skin.host ? skin.host.roomIconLinkage : ""
    }
    BLabel {
        objectName: "roomNameLabel"
        x: skin.line + 13; y: skin.lineY
        width: skin.columnX[1] - 6 - x; height: skin.line
        fit: true
        fontSize: skin.figureSize
        color: Theme.white
        text: skin.host ? skin.host.roomName : ""
    }
    // The token stands clear of the column's left edge, level with the figures.
    Row {
        x: skin.columnX[1] + 18; y: skin.lineY
        spacing: 4
        SymbolVisualElement {
            y: skin.phone ? 6 : 4
            width: skin.line; height: skin.line
            linkageName: "BTokensIcon"
            scale: skin.line / 58
            transformOrigin: Item.TopLeft
        }
        BLabel {
            objectName: "costLabel"
            width: skin.phone ? 56 : 62; height: skin.line
            fontSize: skin.figureSize
            color: Theme.gold
            text: skin.host ? skin.host.cost : ""
        }
    }
    BLabel {
        objectName: "cardsLabel"
        x: skin.columnX[2]; y: skin.lineY
        width: 90; height: skin.line
        fontSize: skin.figureSize
        color: Theme.white
        text: skin.host ? skin.host.cardsAmount : ""
    }
    BLabel {
        objectName: "lengthLabel"
        x: skin.columnX[3]; y: skin.lineY
        width: 100; height: skin.line
        fit: true
        fontSize: skin.figureSize
        color: Theme.white
        text: skin.host ? (skin.host.isLongLength ? qsTranslate("race", "race_rooms_length_long")
                                                  : qsTranslate("race", "race_rooms_length_short")) : ""
    }
    SymbolVisualElement {
        objectName: "playersMeter"
        x: skin.columnX[4]; y: (skin.height - 17) / 2
        linkageName: "BRacePlayersMeter"
        frame: skin.host ? skin.host.playersFrame : 1
    }
}
