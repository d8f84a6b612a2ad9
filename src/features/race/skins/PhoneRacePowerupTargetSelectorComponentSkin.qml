import QtQuick
import Caldmere

// The target picker on a phone: the race's standings over the cards' headers through a race round,
// the nine opponent seats with their ranks; it blinks and takes a tap while a power-up waits for a
// target.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 530; implicitHeight: 44

    Panel {
        anchors.fill: parent
        opacity: skin.hostComponent && skin.hostComponent.enabled ? 1 : 0.8
    }
    BLabel {
        objectName: "pickCaption"
        x: 8; y: 4
        width: 96; height: 36
        fit: true
        wordWrap: true
        fontSize: 13
        color: Theme.gold
        text: skin.hostComponent && skin.hostComponent.enabled ? qsTranslate("race", "race_target_pick")
                                                                : qsTranslate("race", "race_target_standings")
    }
    Row {
        x: 108; y: 3
        spacing: 9
        Repeater {
            model: 9
            Item {
                width: 38; height: 38
                UIButton {
                    objectName: "targetCharacter0" + (index + 1)
                    width: 44; height: 44
                    singleFrame: true
                    linkageName: "BRaceCharacter"
                    scale: 36 / 44
                    transformOrigin: Item.TopLeft
                }
                Badge {
                    objectName: "racePosition0" + (index + 1)
                    x: 22; y: 20
                    width: 18; height: 18
                    visible: text !== ""
                }
            }
        }
    }
}
