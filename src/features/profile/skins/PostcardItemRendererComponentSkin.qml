import QtQuick
import Caldmere

// One item of a postcard: the souvenir on its tile, darkened while missing, and its name.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 128; implicitHeight: 162

    Item {
        objectName: "background"
        x: 0; y: 0
        width: parent.width; height: parent.width
        Box {
            objectName: "normal"
            anchors.fill: parent
            radius: 10
            color: view.host && view.host.owned ? "#DDEBFF" : "#2A3A66"
            border.color: Theme.panelEdge; border.width: 2
        }
        Box {
            objectName: "selector"
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.color: Theme.gold; border.width: 4
        }
    }
    SouvenirArt {
        objectName: "souvenirArt"
        visible: view.host ? !view.host.hasPicture : false
        x: 10; y: 10
        width: parent.width - 20; height: parent.width - 20
        kind: view.host ? view.host.pictureName : ""
        dark: view.host ? !view.host.owned : true
    }
    Item {
        objectName: "irContent"
        x: 10; y: 10
        width: parent.width - 20; height: parent.width - 20
    }
    OutlinedLabel {
        objectName: "itemNameLabel"
        x: 0; y: parent.width + 4
        width: parent.width; height: 28
        fit: true
        fontSize: 14
        outlineWidth: 1.5
        color: Theme.ink
        outlineColor: Theme.white
        text: view.host ? view.host.itemName : ""
    }
    MouseArea {
        anchors.fill: parent
        onClicked: view.host.touch()
    }
}
