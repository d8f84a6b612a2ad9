import QtQuick
import Caldmere

// One race room: the city's picture, the room's name, its cost in tokens, its cards, the length of
// its games and a meter of its seats taken. A selected row glows gold.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool picked: host ? host.selected : false
    implicitWidth: 780
    implicitHeight: 25

    Box {
        anchors.fill: parent
        radius: 6
        color: skin.picked ? "#3A5FC0" : (skin.host && skin.host.itemIndex % 2 === 1 ? "#15307A" : "#102866")
        border.color: skin.picked ? Theme.gold : "transparent"
        border.width: 2
    }
    SymbolVisualElement {
        objectName: "roomIcon"
        x: 6; y: 2
        width: 21; height: 21
        linkageName: skin.host ? skin.host.roomIconLinkage : ""
    }
    BLabel {
        objectName: "roomNameLabel"
        x: 34; y: 2
        width: 260; height: 21
        fit: true
        fontSize: 15
        color: Theme.white
        text: skin.host ? skin.host.roomName : ""
    }
    // The token stands clear of the column's left edge, level with the figures.
    Row {
        x: 318; y: 2
        spacing: 4
        SymbolVisualElement {
            y: 4
            width: 21; height: 21
            linkageName: "BTokensIcon"
            scale: 21 / 58
            transformOrigin: Item.TopLeft
        }
        BLabel {
            objectName: "costLabel"
            width: 62; height: 21
            fontSize: 15
            color: Theme.gold
            text: skin.host ? skin.host.cost : ""
        }
    }
    BLabel {
        objectName: "cardsLabel"
        x: 410; y: 2
        width: 90; height: 21
        fontSize: 15
        color: Theme.white
        text: skin.host ? skin.host.cardsAmount : ""
    }
    BLabel {
        objectName: "lengthLabel"
        x: 510; y: 2
        width: 100; height: 21
        fit: true
        fontSize: 15
        color: Theme.white
        text: skin.host ? (skin.host.isLongLength ? qsTranslate("race", "race_rooms_length_long")
                                                  : qsTranslate("race", "race_rooms_length_short")) : ""
    }
    SymbolVisualElement {
        objectName: "playersMeter"
        x: 620; y: 4
        linkageName: "BRacePlayersMeter"
        frame: skin.host ? skin.host.playersFrame : 1
    }
}
