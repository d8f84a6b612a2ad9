import QtQuick
import Caldmere

// The base of popup skins that the popup may scale down to fit a small screen. What a skin built
// on it declares goes into one group of the skin's own size, and its close button keeps its size
// on screen at any scale of the popupSkin.
//
//     ResizableAbstractPopupSkin {
//         implicitWidth: 600; implicitHeight: 400
//         closeButtonY: 10                    // or autoDisplayClose: false
//         PopupPanel { anchors.fill: parent }
//     }
//
// A press of the close button reaches the popup's onCloseButtonClick through its part name.
Item {
    id: popupSkin
    property var hostComponent
    // Where the close button's centre sits; unset or 0: the right edge, and the top.
    property real closeButtonX: 0
    property real closeButtonY: 0
    property bool autoDisplayClose: true
    readonly property Item closeButton: closeLoader.item
    readonly property alias sizeRetainerGroup: group
    default property alias content: group.data

    Item {
        id: group
        width: popupSkin.implicitWidth
        height: popupSkin.implicitHeight

        Loader {
            id: closeLoader
            z: 1
            active: popupSkin.autoDisplayClose
            x: (popupSkin.closeButtonX !== 0 ? popupSkin.closeButtonX : group.width) - width / 2
            y: popupSkin.closeButtonY - height / 2
            sourceComponent: ClosePopupButton {
                objectName: "closeButton"
                popupScaling: popupSkin.scale
            }
        }
    }
}
