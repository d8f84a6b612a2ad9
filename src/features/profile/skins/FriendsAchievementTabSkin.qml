import QtQuick
import Caldmere

// A friend's achievements tab: the friend's picture, name and owned count against the player's
// picture and count, then every achievement of the friend's list in a scrolling list of fixed rows
// with a slim scroll bar at the side. On phones, where the tab is shown smaller, the captions are
// larger.
Item {
    id: tabSkin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
    implicitWidth: 772; implicitHeight: 480

    // The friend, on the left. The phone's tiles are wider, so that the level under the face keeps
    // a readable size in every language.
    readonly property int tileWidth: phone ? 92 : 76
    readonly property int besideTile: 34 + tileWidth
    Panel {
        x: 14; y: 4
        width: 360; height: 104
        radius: 14
    }
    FriendsDockItemRenderer {
        objectName: "friendInfoElement"
        x: 24; y: 10
        width: tabSkin.tileWidth; height: 92
        enabled: false
    }
    OutlinedLabel {
        objectName: "friendNameLabel"
        x: tabSkin.besideTile; y: 16
        width: 364 - tabSkin.besideTile; height: 32
        fit: true
        fontSize: 24
        outlineWidth: 2.5
        text: tabSkin.host ? tabSkin.host.friendName : ""
    }
    OutlinedLabel {
        x: tabSkin.besideTile; y: 52
        width: 150; height: tabSkin.phone ? 20 : 18
        fit: true
        minimumFontSize: tabSkin.phone ? 15 : 8
        fontSize: tabSkin.phone ? 17 : 14
        outlineWidth: 1
        color: Theme.gold
        text: qsTranslate("profile", "friends_achievements_theirs")
    }
    Pill {
        objectName: "friendAchievementTallyLabel"
        x: tabSkin.besideTile; y: 70
        width: 130; height: 30
        text: tabSkin.host ? tabSkin.host.friendTally : "0/0"
    }

    // The player, on the right, mirrored.
    Panel {
        x: parent.width - 374; y: 4
        width: 360; height: 104
        radius: 14
    }
    FriendsDockItemRenderer {
        objectName: "myInfoElement"
        x: parent.width - 24 - tabSkin.tileWidth; y: 10
        width: tabSkin.tileWidth; height: 92
        enabled: false
    }
    OutlinedLabel {
        objectName: "myNameLabel"
        x: parent.width - 364; y: 16
        width: 364 - tabSkin.besideTile; height: 32
        fit: true
        fontSize: 24
        outlineWidth: 2.5
        horizontalAlignment: Text.AlignRight
        color: Theme.gold
        text: qsTranslate("profile", "friends_achievements_me")
    }
    OutlinedLabel {
        x: parent.width - tabSkin.besideTile - 150; y: 52
        width: 150; height: tabSkin.phone ? 20 : 18
        fit: true
        minimumFontSize: tabSkin.phone ? 15 : 8
        fontSize: tabSkin.phone ? 17 : 14
        outlineWidth: 1
        horizontalAlignment: Text.AlignRight
        color: Theme.gold
        text: qsTranslate("profile", "friends_achievements_mine")
    }
    Pill {
        objectName: "myAchievementTallyLabel"
        x: parent.width - tabSkin.besideTile - 130; y: 70
        width: 130; height: 30
        text: tabSkin.host ? tabSkin.host.myTally : "0/0"
    }

    // The column heads over the two pictures of each row.
    OutlinedLabel {
        x: parent.width - 196; y: 112
        width: 66; height: tabSkin.phone ? 20 : 18
        fit: true
        minimumFontSize: tabSkin.phone ? 15 : 8
        fontSize: tabSkin.phone ? 16 : 13
        outlineWidth: 1
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("profile", "friends_achievements_column_theirs")
    }
    OutlinedLabel {
        x: parent.width - 116; y: 112
        width: 66; height: tabSkin.phone ? 20 : 18
        fit: true
        minimumFontSize: tabSkin.phone ? 15 : 8
        fontSize: tabSkin.phone ? 16 : 13
        outlineWidth: 1
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("profile", "friends_achievements_column_mine")
    }

    ListView {
        id: list
        objectName: "achievementList"
        x: 14; y: 134
        width: parent.width - 44; height: parent.height - 142
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: tabSkin.host ? tabSkin.host.rowCount : 0
        delegate: FriendsAchievementItemRenderer {
            objectName: "friendsAchievementRow" + index
            width: list.width
            tab: tabSkin.host
            itemIndex: index
        }
    }
    // The scroll bar: a track and a thumb measured from the top of the list.
    Box {
        objectName: "friendsAchievementVSlider"
        visible: list.contentHeight > list.height
        x: parent.width - 22; y: 138
        width: 11; height: list.height - 8
        radius: 5
        color: Qt.rgba(0, 0.05, 0.2, 0.6)
        Box {
            objectName: "thumb"
            width: parent.width
            radius: 5
            y: list.visibleArea.yPosition * parent.height
            height: Math.max(11, list.visibleArea.heightRatio * parent.height)
            color: Theme.blue
            border.color: Theme.panelEdge; border.width: 1
        }
    }
}
