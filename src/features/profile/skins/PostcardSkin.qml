import QtQuick
import Caldmere

// The postcard: a cream card with a stamp border holding the city's items.
Item {
    id: view
    property var hostComponent
    implicitWidth: 584; implicitHeight: 414

    Box {
        anchors.fill: parent
        radius: 10
        color: Theme.cardCream
        border.color: Theme.gold; border.width: 4
    }
    Box {
        anchors.fill: parent
        anchors.margins: 8
        radius: 6
        color: "transparent"
        border.color: "#E6C98A"; border.width: 2
    }
    CollectionItemListComponent {
        objectName: "postcardListComponent"
        anchors.fill: parent
        anchors.margins: 12
    }
}
