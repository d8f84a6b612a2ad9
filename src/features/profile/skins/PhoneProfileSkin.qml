import QtQuick
import Caldmere

// The phone profile: shorter, with larger tab captions for the scaled-down screen and the standard
// close button.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 800; implicitHeight: 500

    SymbolVisualElement {
        objectName: "backgroundElement"
        anchors.fill: parent
        linkageName: "BProfileBackground"
    }
    ProfilePages {
        objectName: "tabPages"
        x: 14; y: 66
        width: parent.width - 28; height: parent.height - 80
    }
    ProfileTabRow {
        objectName: "tabButtons"
        x: 16; y: 12
        profile: skin.hostComponent
        buttonWidth: 160
        buttonHeight: 48
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width - 10; y: 10
        width: 48; height: 48
        onUiClick: skin.hostComponent.closeClick()
    }
}
