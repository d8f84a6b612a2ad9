import QtQuick
import Caldmere

// A friend's tab views, one over the other: the friend's account, collections and achievements.
Item {
    id: pages
    FriendsAccountTabComponent {
        objectName: "accountTabComponent"
        anchors.fill: parent
    }
    FriendsCollectionsTabComponent {
        objectName: "collectionsTabComponent"
        anchors.fill: parent
    }
    FriendsAchievementTabComponent {
        objectName: "achievementTabComponent"
        anchors.fill: parent
    }
}
