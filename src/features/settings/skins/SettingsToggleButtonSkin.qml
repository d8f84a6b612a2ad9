import QtQuick
import Caldmere

// A settings switch: the toggle on the left and its label beside it, vertically centred; a switch
// given the height of two lines (the tablet's language choices) puts the label under the toggle,
// centred, where it has the switch's whole width. The label's colour is the view's to set. On a
// phone the toggle is drawn 44 high, for a finger.
Item {
    id: skin
    property var hostComponent
    readonly property real grow: hostComponent && hostComponent.isPhone && toggle.height > 0
                                 ? Math.max(1, 44 / toggle.height) : 1
    readonly property bool nameBelow: height >= 56
    implicitWidth: 240
    implicitHeight: 44

    Item {
        id: togglePlace
        x: skin.nameBelow ? (parent.width - width) / 2 : 0
        y: skin.nameBelow ? 0 : (parent.height - height) / 2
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
        x: skin.nameBelow ? 0 : togglePlace.width + 10
        y: skin.nameBelow ? togglePlace.height : 0
        width: parent.width - x
        height: skin.nameBelow ? parent.height - togglePlace.height : parent.height
        fit: true
        minimumFontSize: 10
        fontFamily: "heavy"
        fontSize: skin.hostComponent ? skin.hostComponent.textSize : 20
        outlineWidth: 2
        outlineColor: Theme.ink
        horizontalAlignment: skin.nameBelow ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.text : ""
    }
}
