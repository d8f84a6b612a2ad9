import QtQuick
import Caldmere

// The profile's tab views, one over the other; the profile shows one at a time. The collections
// tab takes its place here under the name "collectionsTabComponent".
Item {
    id: pages
    AccountTabComponent {
        objectName: "accountTabComponent"
        anchors.fill: parent
    }
    Item {
        objectName: "collectionsTabPlace"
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
