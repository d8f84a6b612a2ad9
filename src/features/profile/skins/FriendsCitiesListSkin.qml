import QtQuick
import Caldmere

// A friend's list of cities.
CityPages {
    id: view
    property var hostComponent
    host: hostComponent
    Repeater {
        model: view.hostComponent ? view.hostComponent.rowCount : 0
        FriendsCityItemRendererComponent {
            objectName: "cityTile" + index
            width: 200; height: 150
            list: view.hostComponent
            itemIndex: index
        }
    }
}
