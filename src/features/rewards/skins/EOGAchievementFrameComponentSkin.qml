import QtQuick
import Caldmere

// The achievements earned in the round: a tile for each on a lit backdrop, the player's rank among
// all players, and continue, which waits until the awards have counted up.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool many: state === "fourOrMoreEarned"
    width: 785
    height: 380

    BLabel {
        objectName: "titleLabel"
        x: 40; y: 2
        width: parent.width - 80; height: 40
        fit: true
        fontSize: 28
        outlineWidth: 2.5
        color: Theme.gold
        text: qsTranslate("popup", "eog_achievement_title")
    }

    Item {
        objectName: "backgroundGroup"
        anchors.fill: parent
        z: -1
        Rectangle {
            objectName: "topBg"
            x: 30; y: 44
            width: parent.width - 60; height: parent.height - 150
            radius: Theme.radius
            color: Qt.rgba(0, 0.1, 0.3, 0.45)
            border.color: Theme.panelEdge; border.width: 2
        }
        Burst {
            objectName: "achievementBg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 300; height: 300
            opacity: 0.35
            rays: 18
        }
    }

    Item {
        id: area
        x: 30; y: 48
        width: parent.width - 60; height: parent.height - 158
        Grid {
            objectName: "achievementList"
            anchors.centerIn: parent
            width: skin.many ? 522 : implicitWidth
            columns: skin.many ? 4 : 3
            spacing: skin.many ? 10 : 24
            // The tiles shrink to the room there is: two rows of four at most.
            scale: Math.min(1, area.height / Math.max(1, implicitHeight), area.width / Math.max(1, implicitWidth))
            Repeater {
                model: skin.host ? skin.host.achievementCount : 0
                EOGAchievementItemRenderer {
                    objectName: "achievement" + index
                    frame: skin.host
                    position: index
                    width: skin.many ? 122 : 220
                    height: skin.many ? 180 : skin.state === "threeEarned" ? 286 : 266
                }
            }
        }
    }

    OutlinedLabel {
        objectName: "rankPart1"
        x: 40; y: parent.height - 104
        width: parent.width - 80; height: 34
        fit: true
        fontSize: 20
        outlineWidth: 2
        text: skin.host ? skin.host.topMessage : ""
    }

    RewardsButton {
        objectName: "continueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 64
        enabled: skin.host ? !skin.host.animationIsRunning : false
        color: Theme.blue
        text: qsTranslate("popup", "eog_achievement_continue")
        onClicked: skin.host.onContinueClick()
    }

    states: [
        State { name: "oneOrTwoEarned" },
        State { name: "threeEarned" },
        State { name: "fourOrMoreEarned" }
    ]
}
