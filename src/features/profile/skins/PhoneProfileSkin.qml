import QtQuick
import Caldmere

// The phone profile: shorter, with pages laid out for it, larger tab buttons for the scaled-down
// screen and the standard close button.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 800; implicitHeight: 500

    SymbolVisualElement {
        objectName: "backgroundElement"
        anchors.fill: parent
        linkageName: "BProfileBackground"
    }
    // The pages at their own size: each tab lays itself out for the phone's shorter frame.
    ProfilePages {
        objectName: "tabPages"
        x: 14; y: 66
        width: 772; height: skin.implicitHeight - 80
    }
    ProfileTabRow {
        objectName: "tabButtons"
        x: 16; y: 12
        profile: skin.hostComponent
        buttonWidth: 160
        buttonHeight: 50
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width - 10; y: 8
        width: 50; height: 50
        onUiClick: skin.hostComponent.closeClick()
    }
}
