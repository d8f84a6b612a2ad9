import QtQuick
import Caldmere

// A friend's tab views, one over the other: the friend's record on the account page and the
// friend's collections.
Item {
    id: pages
    AccountTabComponent {
        objectName: "accountTabComponent"
        anchors.fill: parent
    }
    FriendsCollectionsTabComponent {
        objectName: "collectionsTabComponent"
        anchors.fill: parent
    }
}
