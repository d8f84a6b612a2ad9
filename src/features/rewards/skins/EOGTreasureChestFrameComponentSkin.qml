import QtQuick
import Caldmere

// The chests of the round in a tiled list that shrinks as there are more of them, and continue,
// which waits while chests are opening.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    width: 785
    height: 380
    property real listScale: 3.8

    OutlinedLabel {
        objectName: "chestsLabel"
        x: 40; y: 4
        width: parent.width - 80; height: 40
        fit: true
        fontSize: 26
        outlineWidth: 2.5
        text: qsTranslate("popup", "eog_treasure_chest_frame_component_skin_title")
    }

    Item {
        id: area
        x: 20; y: 48
        width: parent.width - 40
        height: parent.height - 120
        Grid {
            objectName: "treasureList"
            anchors.centerIn: parent
            visible: skin.host ? skin.host.listShown : false
            columns: Math.min(skin.host ? Math.max(1, skin.host.treasureChestArray) : 1, 6)
            spacing: 20
            // A prize rises 6 units above its chest: the list keeps that room and a little more above and
            // below, so that the first row's prizes stay clear of the title however large it is drawn.
            scale: Math.min(skin.listScale, area.height / Math.max(1, height + 16), area.width / Math.max(1, width))
            Repeater {
                model: skin.host ? skin.host.treasureChestArray : 0
                TreasureChestIR {
                    objectName: "treasureChest" + index
                    width: 70; height: 84
                }
            }
        }
    }

    RewardsButton {
        objectName: "continueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 64
        color: Theme.blue
        enabled: skin.host ? !skin.host.animationIsRunning : false
        text: qsTranslate("popup", "eog_treasure_chest_frame_component_skin_continue")
        onClicked: skin.host.onContinueClick()
    }

    states: [
        State { name: "oneEarned"; PropertyChanges { target: skin; listScale: 3.8 } },
        State { name: "twoEarned"; PropertyChanges { target: skin; listScale: 3 } },
        State { name: "threeEarned"; PropertyChanges { target: skin; listScale: 2.5 } },
        State { name: "fourEarned"; PropertyChanges { target: skin; listScale: 1.9 } },
        State { name: "fiveOrMoreEarned"; PropertyChanges { target: skin; listScale: 1.9 } },
        State { name: "nineOrMoreEarned"; PropertyChanges { target: skin; listScale: 1.5 } },
        State { name: "elevenOrMoreEarned"; PropertyChanges { target: skin; listScale: 1.4 } }
    ]
}
