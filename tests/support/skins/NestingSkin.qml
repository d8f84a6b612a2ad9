import QtQuick
import Caldmere

// A skin that holds views of its own: popups and screens hold buttons this way.
Item {
    property var hostComponent
    width: 200; height: 80

    UIButton {
        objectName: "inner"
        linkageName: "BSettingsX"
        width: 35; height: 35
    }
    Column {
        Repeater {
            model: 2
            ClosePopupButton { width: parent ? parent.width : 0 }
        }
    }
}
