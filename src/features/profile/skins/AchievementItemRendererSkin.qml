import QtQuick
import Caldmere

// One achievement row: its owned or not-owned background, the medal with its picture, the name
// and the description, and the award block with the award's picture and the daily sign.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool owned: host ? host.unlocked : false
    // Phones show the profile smaller: no caption shrinks below a readable size there.
    readonly property int smallest: host && host.isPhone ? 15 : 8
    implicitWidth: 728; implicitHeight: 65

    SymbolVisualElement {
        objectName: "background"
        anchors.fill: parent
        anchors.bottomMargin: 4
        linkageName: skin.owned ? "BAchievementUnlocked" : "BAchievementsLocked"
    }
    AchievementMedal {
        objectName: "iconElement"
        x: 8; y: 3
        width: 55; height: 55
        owned: skin.owned
        url: skin.host ? skin.host.imageUrl : ""
    }
    OutlinedLabel {
        objectName: "headerLabel"
        x: 74; y: 5
        width: parent.width - 250; height: 24
        fit: true
        minimumFontSize: skin.smallest
        fontSize: 19
        outlineWidth: 2
        color: skin.owned ? Theme.gold : Theme.white
        text: skin.host ? skin.host.header : ""
    }
    OutlinedLabel {
        objectName: "bodyLabel"
        x: 74; y: 30
        width: parent.width - 250; height: 24
        fit: true
        minimumFontSize: skin.smallest
        fontSize: skin.host && skin.host.isPhone ? 17 : 15
        outlineWidth: 1.5
        opacity: skin.owned ? 1 : 0.8
        text: skin.host ? skin.host.body : ""
    }
    Item {
        objectName: "rewardGroup"
        x: parent.width - 170; y: 8
        width: 160; height: 44
        Box {
            x: 20; y: 5
            width: parent.width - 20; height: parent.height - 10
            radius: height / 2
            color: Theme.ink
            border.color: skin.owned ? Theme.gold : Theme.panelEdge; border.width: 2
        }
        SymbolVisualElement {
            objectName: "dailyRewardIcon"
            x: 0; y: 0
            width: 44; height: 44
            scale: 44 / 58
            transformOrigin: Item.TopLeft
            linkageName: "BAchievementRewardIcon"
        }
        OutlinedLabel {
            objectName: "rewardLabel"
            x: 48; y: 6
            // The amount gives way to the daily sign, whose words are longer in some languages.
            width: (dailySign.visible ? dailySign.x : 106) - x; height: parent.height - 12
            fit: true
            fontSize: 20
            outlineWidth: 2
            text: skin.host ? skin.host.awardWeight : ""
        }
        OutlinedLabel {
            id: dailySign
            objectName: "dailySignLabel"
            x: 154 - width; y: 11
            width: Math.max(48, Math.min(implicitWidth, 72)); height: 22
            fit: true
            minimumFontSize: skin.smallest
            fontSize: skin.host && skin.host.isPhone ? 16 : 13
            outlineWidth: 1.5
            color: Theme.goGreen
            text: qsTranslate("profile", "achievement_daily_sign")
        }
    }
}
