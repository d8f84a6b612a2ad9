import QtQuick
import Caldmere

// A city tile of a collections list: the icon in its frame, the city's name, and either the lock or
// the meter, with the status under them. The tile drives the lock, the icon holder and the meter.
Item {
    id: tile
    property var host
    implicitWidth: 200; implicitHeight: 150

    Panel {
        anchors.fill: parent
        radius: 12
        topColor: tile.host && tile.host.locked ? "#23345E" : Theme.panelTop
        bottomColor: tile.host && tile.host.locked ? "#121C38" : Theme.panelBottom
    }
    Item {
        objectName: "irContent"
        anchors.fill: parent
        Box {
            x: 14; y: 12
            width: 172; height: 66
            radius: 8
            color: Theme.ink
            border.color: Theme.panelEdge; border.width: 1
            // The city's own picture, its landmark in the strip; a loaded icon covers it.
            Item {
                anchors.fill: parent
                anchors.margins: 3
                clip: true
                CityArt {
                    width: parent.width
                    height: width * 922 / 860
                    y: -height * 0.42
                    cityKey: tile.host ? tile.host.roomKey : ""
                    opacity: tile.host && tile.host.locked ? 0.45 : 1
                }
            }
            Item {
                objectName: "iconHolder"
                anchors.fill: parent
                anchors.margins: 3
            }
        }
        Item {
            objectName: "lock"
            visible: false
            x: 84; y: 24
            width: 32; height: 40
            Box {
                x: 6; y: 0
                width: 20; height: 24
                radius: 10
                color: "transparent"
                border.color: Theme.gold; border.width: 5
            }
            Box {
                x: 0; y: 14
                width: 32; height: 26
                radius: 5
                color: Theme.gold
                border.color: "#8A6A1A"; border.width: 2
                Box { x: 13; y: 8; width: 6; height: 10; radius: 3; color: "#8A6A1A" }
            }
        }
        // The meter's track; the fill is the named child whose width the tile sets.
        Box {
            visible: tile.host ? !tile.host.locked : false
            x: 19; y: 108
            width: 162; height: 12
            radius: 6
            color: Qt.rgba(0, 0.05, 0.2, 0.8)
            border.color: Theme.panelEdge; border.width: 1
            Box {
                objectName: "progressMeter"
                width: 0; height: parent.height
                radius: 6
                color: Theme.goGreen
            }
        }
    }
    OutlinedLabel {
        objectName: "cityNameLabel"
        x: 8; y: 80
        width: parent.width - 16; height: 24
        fit: true
        fontSize: 18
        outlineWidth: 2
        text: tile.host ? tile.host.cityName : ""
    }
    OutlinedLabel {
        objectName: "statusLabel"
        x: 8; y: 122
        width: parent.width - 16; height: 22
        fit: true
        // 12 px or more where the phone's lists show the tiles smaller (a friend's the smallest).
        fontSize: 17
        outlineWidth: 1.5
        color: tile.host && tile.host.locked ? Theme.white : Theme.gold
        text: tile.host ? tile.host.status : ""
    }
    MouseArea {
        objectName: "touchArea"
        anchors.fill: parent
        enabled: tile.host ? !tile.host.locked : false
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tile.host.touch()
    }
}
