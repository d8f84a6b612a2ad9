import QtQuick
import Caldmere

// The friends dock: four tiles between two arrows on a glossy strip, the gift button at its end,
// a caption above it and the pop-over of the chosen friend. Tablets and phones alike.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 500; implicitHeight: 104

    Panel {
        objectName: "background"
        anchors.fill: parent
        visible: view.host ? view.host.showBackground : true
    }
    Pill {
        objectName: "statusLabel"
        x: 14; y: -20
        width: 190; height: 28
        visible: view.host ? view.host.showBackground : true
        text: qsTranslate("friends", "dock_status")
    }
    Item {
        x: 6; y: 24
        width: 36; height: 56
        GlossButton { anchors.fill: parent; color: Theme.gold }
        OutlinedLabel {
            anchors.fill: parent
            anchors.bottomMargin: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontFamily: Theme.heavy
            fontSize: 30
            color: Theme.ink
            outlineWidth: 0
            text: "‹"
        }
        UIButton {
            objectName: "leftArrow"
            anchors.fill: parent
            clickSound: "Button_Click_3"
        }
    }
    Row {
        objectName: "list"
        x: 48; y: 6
        spacing: 6
        Repeater {
            model: 4
            FriendsDockItemRenderer {
                objectName: "dockTile" + index
                width: 76; height: 92
            }
        }
    }
    Item {
        x: 382; y: 24
        width: 36; height: 56
        GlossButton { anchors.fill: parent; color: Theme.gold }
        OutlinedLabel {
            anchors.fill: parent
            anchors.bottomMargin: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontFamily: Theme.heavy
            fontSize: 30
            color: Theme.ink
            outlineWidth: 0
            text: "›"
        }
        UIButton {
            objectName: "rightArrow"
            anchors.fill: parent
            clickSound: "Button_Click_3"
        }
    }
    // The gift button: a wrapped present over its caption.
    Item {
        x: 424; y: 8
        width: 70; height: 88
        GlossButton { anchors.fill: parent; color: "#D03CCD" }
        Item {
            x: 15; y: 10
            width: 40; height: 40
            Box { y: 12; width: 40; height: 28; radius: 4; color: "#F32948"; border.color: "#7A0B1E"; border.width: 2 }
            Box { y: 6; width: 40; height: 10; radius: 3; color: "#FF6A7E"; border.color: "#7A0B1E"; border.width: 2 }
            Rectangle { x: 16; y: 6; width: 8; height: 34; color: Theme.gold }
            Box { x: 8; y: 0; width: 11; height: 8; radius: 4; color: Theme.gold; rotation: -25 }
            Box { x: 21; y: 0; width: 11; height: 8; radius: 4; color: Theme.gold; rotation: 25 }
        }
        OutlinedLabel {
            x: 4; y: 56
            width: parent.width - 8; height: 24
            fit: true
            fontFamily: Theme.heavy
            fontSize: 16
            outlineWidth: 3
            color: Theme.white
            outlineColor: "#5A0E58"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("friends", "dock_gift")
        }
        UIButton {
            objectName: "giftButton"
            anchors.fill: parent
        }
    }
    // Its point ends above the dock's name rather than over its word.
    FriendsControllerComponent {
        objectName: "friendsController"
        x: 30; y: -166
        width: 300; height: 128
    }
}
