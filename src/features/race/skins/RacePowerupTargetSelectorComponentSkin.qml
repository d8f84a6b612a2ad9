import QtQuick
import Caldmere

// The target picker on a tablet: a chequered strip over the cards' headers with the nine opponent
// seats, each racer with its rank in the race on a red badge. Tapping a racer aims the power-up.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 460; implicitHeight: 62

    Panel { anchors.fill: parent }
    RaceFlagStripe {
        x: 8; y: 4
        width: 92; height: 8
        cell: 4
    }
    BLabel {
        objectName: "pickCaption"
        x: 8; y: 14
        width: 92; height: 40
        fit: true
        wordWrap: true
        fontSize: 14
        color: Theme.gold
        text: qsTranslate("race", "race_target_pick")
    }
    Row {
        x: 104; y: 6
        spacing: 3
        Repeater {
            model: 9
            Item {
                width: 36; height: 50
                UIButton {
                    objectName: "targetCharacter0" + (index + 1)
                    y: 2
                    width: 44; height: 44
                    singleFrame: true
                    linkageName: "BRaceCharacter"
                    scale: 36 / 44
                    transformOrigin: Item.TopLeft
                }
                Badge {
                    objectName: "racePosition0" + (index + 1)
                    x: 18; y: 28
                    width: 22; height: 22
                    visible: text !== ""
                }
            }
        }
    }
}
