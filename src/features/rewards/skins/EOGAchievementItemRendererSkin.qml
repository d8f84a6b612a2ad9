import QtQuick
import Caldmere

// One achievement: its name, its picture on a medal, what it is for, and its award with the daily
// sign when the award is the daily one. Smaller when many are shown together.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool many: state === "fourOrMoreEarned"
    // Tiles of many are laid out by their own height: the name and the award keep a readable size
    // and the medal takes what is left.
    readonly property bool phone: host ? host.isPhone : false
    // A phone's few tiles give the description the room of three lines at full size, so that it
    // reads at 12 px or more once the row is fitted to the screen.
    readonly property int pictureSide: state === "threeEarned" ? (phone ? 120 : 150)
                                     : many ? Math.max(40, Math.min(100, height - 86))
                                     : phone ? 110 : 130
    width: 230
    height: 300

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 4
        OutlinedLabel {
            objectName: "nameLabel"
            width: parent.width; height: skin.many ? 30 : 32
            fit: true
            minimumFontSize: skin.many ? 13 : 8
            elide: skin.many
            fontSize: skin.many ? 18 : 22
            outlineWidth: 2
            color: Theme.gold
            text: skin.host ? skin.host.name : ""
        }
        // The medal: a ribbon behind a gold rim, the picture inside it.
        Item {
            objectName: "medal"
            anchors.horizontalCenter: parent.horizontalCenter
            width: skin.pictureSide; height: skin.pictureSide
            Repeater {
                model: 2
                Rectangle {
                    x: parent.width * (index === 0 ? 0.18 : 0.56)
                    y: parent.height * 0.62
                    width: parent.width * 0.26; height: parent.height * 0.4
                    rotation: index === 0 ? 18 : -18
                    color: index === 0 ? Theme.columns[1] : Theme.blue
                    border.color: Theme.ink; border.width: 2
                }
            }
            Box {
                anchors.fill: parent
                radius: width / 2
                color: "#A87A00"
                Box {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#FFE98A" }
                        GradientStop { position: 1.0; color: "#F2A900" }
                    }
                }
                Box {
                    anchors.fill: parent
                    anchors.margins: parent.width * 0.1
                    radius: width / 2
                    color: Theme.ink
                    border.color: "#FFF3C0"; border.width: 2
                }
                // Under the picture, and in its place until it has come.
                KitShape {
                    anchors.fill: parent
                    anchors.margins: parent.width * 0.24
                    kind: KitShape.Star
                    color: Theme.gold
                    glowColor: Qt.rgba(1, 0.9, 0.5, 0.4)
                }
                BitmapLoaderVisualElement {
                    objectName: "achievementImage"
                    anchors.fill: parent
                    anchors.margins: parent.width * 0.14
                    ellipseWidth: width; ellipseHeight: height
                }
            }
        }
        OutlinedLabel {
            objectName: "descriptionLabel"
            visible: !skin.many
            width: parent.width; height: visible ? (skin.phone ? 64 : 44) : 0
            fit: true
            wordWrap: true
            fontSize: skin.phone ? 18 : 16
            outlineWidth: 1.5
            horizontalAlignment: Text.AlignHCenter
            text: skin.host ? skin.host.description : ""
        }
        // Scaled down as a whole when many are shown; its place in the column shrinks with it.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170 * rewardGroup.scale; height: 46 * rewardGroup.scale
            Item {
                id: rewardGroup
                objectName: "rewardGroup"
                anchors.centerIn: parent
                width: 170; height: 46
                scale: skin.many ? 0.75 : 1
                Box {
                    x: 20; y: 6
                    width: parent.width - 20; height: parent.height - 12
                    radius: height / 2
                    color: Theme.ink
                    border.color: Theme.panelEdge; border.width: 2
                }
                SymbolVisualElement {
                    objectName: "rewardIcon"
                    x: 0; y: 0
                    width: 46; height: 46
                    scale: 46 / 58
                    transformOrigin: Item.TopLeft
                    linkageName: skin.host && skin.host.isTokensAwarded ? "BTokensIcon" : "BCoinsIcon"
                }
                OutlinedLabel {
                    objectName: "amountLabel"
                    x: 52; y: 6
                    width: 70; height: parent.height - 12
                    fit: true
                    fontSize: 22
                    outlineWidth: 2
                    text: skin.host ? Theme.amount(skin.host.awardWeight) : "0"
                }
                // Beside the amount; under the award on a small tile, where it has the width.
                OutlinedLabel {
                    objectName: "dailySignLabel"
                    visible: false
                    x: skin.many ? 0 : 120; y: skin.many ? 44 : 10
                    width: skin.many ? parent.width : 46; height: 26
                    fit: true
                    horizontalAlignment: Text.AlignHCenter
                    fontSize: skin.many ? 17 : 14
                    outlineWidth: 1.5
                    color: Theme.goGreen
                    text: qsTranslate("popup", "eog_achievement_daily")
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
