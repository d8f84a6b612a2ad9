import QtQuick
import Caldmere

// The pop-over of one friend: the friend's tile and name, the friend's profile and a gift of
// tokens, on a panel with a point towards the dock.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 300; implicitHeight: 128

    // The point below the panel.
    Rectangle {
        x: 40; y: parent.height - 16
        width: 24; height: 24
        rotation: 45
        color: Theme.panelEdge
    }
    Panel { anchors.fill: parent }
    FriendsDockItemRenderer {
        objectName: "friendInfo"
        x: 12; y: 18
        width: 76; height: 92
        enabled: false
    }
    DropShadowLabel {
        objectName: "nameLabel"
        x: 100; y: 10
        width: parent.width - 112; height: 30
        fit: true
        fontFamily: Theme.heavy
        fontSize: 20
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        text: view.host ? view.host.friendName : ""
    }
    LabelButton {
        objectName: "inventoryButton"
        x: 100; y: 44
        width: parent.width - 112; height: 34
        fontSize: 16
        buttonStyle: "secondary"
        label: qsTranslate("friends", "dock_profile")
        onUiClick: view.host.openInventory()
    }
    LabelButton {
        objectName: "sendGiftButton"
        x: 100; y: 84
        width: parent.width - 150; height: 34
        buttonStyle: "primary"
        fontSize: 15
        enabled: view.host ? view.host.canGift : false
        label: qsTranslate("friends", "dock_send_tokens")
        onUiClick: view.host.sendGift()
    }
    // A token: a red ticket with a notch each side.
    Item {
        objectName: "BTokenForCard"
        x: parent.width - 44; y: 88
        width: 34; height: 26
        Box {
            anchors.centerIn: parent
            width: parent.width; height: 21
            radius: 4
            color: "#B0142C"
            Box {
                anchors.fill: parent; anchors.margins: 2; radius: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#FF6A7E" }
                    GradientStop { position: 1.0; color: "#F32948" }
                }
            }
            Box { x: -4; anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: Theme.panelBottom }
            Box { x: parent.width - 4; anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: Theme.panelBottom }
        }
    }
}
