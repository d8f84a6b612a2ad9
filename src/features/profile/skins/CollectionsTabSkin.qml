import QtQuick
import Caldmere

// The player's collections tab.
CollectionsPage {
    id: view
    property var hostComponent
    host: hostComponent
    citiesList: CitiesListComponent {
        objectName: "citiesListComponent"
        anchors.fill: parent
    }
}
