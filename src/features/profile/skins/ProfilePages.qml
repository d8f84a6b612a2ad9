import QtQuick
import Caldmere

// The profile's tab views, one over the other; the profile shows one at a time.
Item {
    id: pages
    AccountTabComponent {
        objectName: "accountTabComponent"
        anchors.fill: parent
    }
    CollectionsTabComponent {
        objectName: "collectionsTabComponent"
        anchors.fill: parent
    }
    AchievementTabComponent {
        objectName: "achievementTabComponent"
        anchors.fill: parent
    }
    SubscriptionTabComponent {
        objectName: "subscriptionTabComponent"
        anchors.fill: parent
    }
}
