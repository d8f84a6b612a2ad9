import QtQuick
import Caldmere

// A settings switch: the toggle on the left and its label beside it, vertically centred. The
// label's colour is the view's to set. On a phone the toggle is drawn 44 high, for a finger.
Item {
    id: skin
    property var hostComponent
    readonly property real grow: hostComponent && hostComponent.isPhone && toggle.height > 0
                                 ? Math.max(1, 44 / toggle.height) : 1
    implicitWidth: 240
    implicitHeight: 44

    Item {
        id: togglePlace
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.width * skin.grow; height: toggle.height * skin.grow
        UIToggleButtonComponent {
            id: toggle
            objectName: "toggleButton"
            scale: skin.grow
            transformOrigin: Item.TopLeft
            linkageName: skin.hostComponent ? skin.hostComponent.linkageName : ""
        }
    }
    OutlinedLabel {
        objectName: "textLabel"
        anchors.left: togglePlace.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        fit: true
        minimumFontSize: 10
        fontFamily: "heavy"
        fontSize: skin.hostComponent ? skin.hostComponent.textSize : 20
        outlineWidth: 2
        outlineColor: Theme.ink
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.text : ""
    }
}
