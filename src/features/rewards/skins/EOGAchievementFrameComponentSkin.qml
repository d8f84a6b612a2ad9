import QtQuick
import Caldmere

// The achievements earned in the round: a tile for each on a lit backdrop, the player's rank among
// all players, and continue, which waits until the awards have counted up.
Item {
    id: frameSkin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool many: state === "fourOrMoreEarned"
    // Many tiles: up to five stand in one row of the whole height, more in two rows of four, each
    // tile as large as the room allows, so that nothing is shrunk below a readable size.
    readonly property int count: host ? host.achievementCount : 0
    readonly property int manyColumns: count <= 5 ? Math.max(1, count) : 4
    readonly property int manyRows: Math.ceil(count / manyColumns)
    width: 785
    height: 380

    BLabel {
        objectName: "titleLabel"
        x: 40; y: 0
        width: parent.width - 80; height: 36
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
        Box {
            objectName: "topBg"
            x: 30; y: 38
            width: parent.width - 60; height: parent.height - 126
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
        x: 30; y: 40
        width: parent.width - 60; height: parent.height - 130
        Grid {
            objectName: "achievementList"
            anchors.centerIn: parent
            width: implicitWidth
            columns: frameSkin.many ? frameSkin.manyColumns : 3
            spacing: frameSkin.many ? 8 : 24
            // The tiles shrink to the room there is: two rows of four at most.
            scale: Math.min(1, area.height / Math.max(1, implicitHeight), area.width / Math.max(1, implicitWidth))
            Repeater {
                model: frameSkin.host ? frameSkin.host.achievementCount : 0
                EOGAchievementItemRenderer {
                    objectName: "achievement" + index
                    frame: frameSkin.host
                    position: index
                    width: !frameSkin.many ? 220
                         : Math.floor((area.width - 8 * (frameSkin.manyColumns - 1)) / frameSkin.manyColumns)
                    height: !frameSkin.many ? (frameSkin.state === "threeEarned" ? 286 : 266)
                          : Math.floor((area.height - 8 * (frameSkin.manyRows - 1)) / frameSkin.manyRows)
                }
            }
        }
    }

    OutlinedLabel {
        objectName: "rankPart1"
        x: 40; y: parent.height - 88
        width: parent.width - 80; height: 30
        fit: true
        fontSize: 20
        outlineWidth: 2
        text: frameSkin.host ? frameSkin.host.topMessage : ""
    }

    RewardsButton {
        objectName: "continueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 56
        enabled: frameSkin.host ? !frameSkin.host.animationIsRunning : false
        color: Theme.blue
        text: qsTranslate("popup", "eog_achievement_continue")
        onClicked: frameSkin.host.onContinueClick()
    }

    states: [
        State { name: "oneOrTwoEarned" },
        State { name: "threeEarned" },
        State { name: "fourOrMoreEarned" }
    ]
}
