import QtQuick
import Caldmere

// A postcard's items: the city's name above a grid of four items a row.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 560; implicitHeight: 390

    OutlinedLabel {
        objectName: "displayNameLabel"
        x: 0; y: 2
        width: parent.width; height: 34
        fit: true
        fontSize: 24
        outlineWidth: 2
        color: Theme.gold
        text: view.host ? view.host.displayName : ""
    }
    Grid {
        objectName: "itemGrid"
        x: (parent.width - width) / 2; y: 44
        columns: 4
        spacing: 10
        Repeater {
            model: view.host ? view.host.rowCount : 0
            CollectionItemRenderer {
                objectName: "collectionItem" + index
                width: 128; height: 162
                list: view.host
                itemIndex: index
            }
        }
    }
}
