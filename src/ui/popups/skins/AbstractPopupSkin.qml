import QtQuick
import Caldmere

// The base of popup skins with a fixed close button straddling the top-right corner.
//
//     AbstractPopupSkin { implicitWidth: 520; implicitHeight: 300; autoDisplayClose: false }
//
// A press of the close button reaches the popup's onCloseButtonClick through its part name.
Item {
    id: popupSkin
    property var hostComponent
    property bool autoDisplayClose: true
    readonly property Item closeButton: closeLoader.item

    Loader {
        id: closeLoader
        z: 1
        active: popupSkin.autoDisplayClose
        x: popupSkin.width - 18
        y: -13
        sourceComponent: UIButton {
            objectName: "closeButton"
            linkageName: "BSettingsX"
            width: 35
            height: 35
        }
    }
}
