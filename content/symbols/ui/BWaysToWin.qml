import QtQuick
import Caldmere

// Three small cards, each with one winning line lit: across, down and corner to corner.
Clip {
    id: clip
    width: 330; height: 110
    totalFrames: 1
    Row {
        anchors.centerIn: parent
        spacing: 14
        Repeater {
            model: 3
            Box {
                id: card
                readonly property int pattern: index
                width: 100; height: 100
                radius: 10
                color: "#A87A00"
                Box {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: 8
                    color: Theme.cardCream
                    Grid {
                        anchors.centerIn: parent
                        columns: 5
                        spacing: 2
                        Repeater {
                            model: 25
                            Box {
                                readonly property int row: Math.floor(index / 5)
                                readonly property int column: index % 5
                                readonly property bool lit: card.pattern === 0 ? row === 2
                                                          : card.pattern === 1 ? column === 1
                                                          : row === column
                                width: 15; height: 15
                                radius: lit ? 7.5 : 3
                                color: lit ? Theme.columns[(card.pattern * 2 + 1) % 5]
                                           : (index === 12 ? Theme.gold : "#E4DCC6")
                                border.color: lit ? Theme.ink : "transparent"
                                border.width: lit ? 1 : 0
                            }
                        }
                    }
                }
            }
        }
    }
}
