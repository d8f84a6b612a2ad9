import QtQuick
import Caldmere

// A settings switch: the toggle on the left and its label beside it, vertically centred. The
// label's colour is the view's to set.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 240
    implicitHeight: 44

    UIToggleButtonComponent {
        id: toggle
        objectName: "toggleButton"
        anchors.verticalCenter: parent.verticalCenter
        linkageName: skin.hostComponent ? skin.hostComponent.linkageName : ""
    }
    OutlinedLabel {
        objectName: "textLabel"
        anchors.left: toggle.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        fit: true
        minimumFontSize: 10
        fontFamily: "heavy"
        fontSize: 20
        outlineWidth: 2
        outlineColor: Theme.ink
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.text : ""
    }
}
