import QtQuick
import Caldmere

// A friend's collections tab: the player's tab on the friend's list of cities.
CollectionsPage {
    id: view
    property var hostComponent
    host: hostComponent
    citiesList: FriendsCitiesListComponent {
        objectName: "citiesListComponent"
        anchors.fill: parent
    }
}
