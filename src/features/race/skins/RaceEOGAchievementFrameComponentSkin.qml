import QtQuick
import Caldmere

// The race's achievements: a tile for each, large for one to three, small for four and more.
Item {
    id: frameSkin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool many: state === "fourOrMoreEarned"
    implicitWidth: 620
    implicitHeight: 320

    Flow {
        objectName: "achievementsList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: frameSkin.many ? 10 : 40
        width: frameSkin.many ? 4 * 140 + 3 * 10 : Math.max(1, frameSkin.host ? frameSkin.host.tiles.length : 1) * 190
        spacing: 10
        Repeater {
            model: frameSkin.host ? frameSkin.host.tiles : []
            Box {
                objectName: "raceAchievement" + index
                width: frameSkin.many ? 140 : 180
                height: frameSkin.many ? 140 : 220
                radius: 12
                color: Theme.ink
                border.color: Theme.gold; border.width: 2
                SymbolVisualElement {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    linkageName: "BAchievementUnlocked"
                    scale: frameSkin.many ? 0.6 : 1
                    transformOrigin: Item.Top
                }
                BLabel {
                    x: 8; y: parent.height - 62
                    width: parent.width - 16; height: 26
                    fit: true
                    fontSize: 16
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.name
                }
                OutlinedLabel {
                    x: 8; y: parent.height - 34
                    width: parent.width - 16; height: 28
                    fit: true
                    fontSize: 18
                    outlineWidth: 2
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.tokens > 0 ? "+" + modelData.tokens : ""
                }
            }
        }
    }

    states: [
        State { name: "oneOrTwoEarned" },
        State { name: "threeEarned" },
        State { name: "fourOrMoreEarned" }
    ]
}
