import QtQuick
import Caldmere

// One item of a postcard: the souvenir on its tile, darkened while missing, and its name. Phones,
// which show the profile smaller, give the tile less; a long name takes two lines at a readable size,
// the tablet's tile a little smaller than its column to hold them.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
    readonly property real tile: phone ? width - 20 : width - 12
    implicitWidth: 128; implicitHeight: 162

    Item {
        objectName: "background"
        x: (parent.width - width) / 2; y: 0
        width: view.tile; height: view.tile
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
        x: (parent.width - width) / 2; y: 10
        width: view.tile - 20; height: view.tile - 20
        kind: view.host ? view.host.pictureName : ""
        dark: view.host ? !view.host.owned : true
    }
    Item {
        objectName: "irContent"
        x: (parent.width - width) / 2; y: 10
        width: view.tile - 20; height: view.tile - 20
    }
    OutlinedLabel {
        objectName: "itemNameLabel"
        x: 0; y: view.tile + (view.phone ? 2 : 4)
        width: parent.width; height: parent.height - y
        fit: true
        wordWrap: true
        minimumFontSize: view.phone ? 15 : 13
        fontSize: view.phone ? 17 : 14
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
