import QtQuick
import Caldmere

// One row of a friend's achievements: the name and the description on the row's background, then
// the achievement's medal twice, in the friend's owned or not-owned look and in the player's.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    // Phones show the profile smaller: no caption shrinks below a readable size there.
    readonly property bool phone: host ? host.isPhone : false
    implicitWidth: 728; implicitHeight: 65

    SymbolVisualElement {
        objectName: "background"
        anchors.fill: parent
        anchors.bottomMargin: 4
        linkageName: "BAchievementUnlocked"
    }
    OutlinedLabel {
        objectName: "headerLabel"
        x: 16; y: 5
        width: parent.width - 200; height: 24
        fit: true
        minimumFontSize: skin.phone ? 15 : 8
        fontSize: 19
        outlineWidth: 2
        color: Theme.gold
        text: skin.host ? skin.host.header : ""
    }
    OutlinedLabel {
        objectName: "bodyLabel"
        x: 16; y: 30
        width: parent.width - 200; height: 24
        fit: true
        minimumFontSize: skin.phone ? 15 : 8
        fontSize: skin.phone ? 17 : 15
        outlineWidth: 1.5
        text: skin.host ? skin.host.body : ""
    }
    AchievementMedal {
        objectName: "friendAchievementIcon"
        x: parent.width - 170; y: 3
        width: 55; height: 55
        owned: skin.host ? skin.host.friendAchievementUnlocked : false
        url: skin.host ? skin.host.imageUrl : ""
    }
    AchievementMedal {
        objectName: "myAchievementIcon"
        x: parent.width - 90; y: 3
        width: 55; height: 55
        owned: skin.host ? skin.host.myAchievementUnlocked : false
        url: skin.host ? skin.host.imageUrl : ""
    }
}
