import QtQuick
import Caldmere

// The phone profile: shorter, its pages shrunk to fit, with larger tab buttons for the scaled-down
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
    // The tablet's pages, shrunk as a whole into the shorter frame.
    ProfilePages {
        objectName: "tabPages"
        readonly property real fit: (skin.implicitHeight - 80) / 480
        x: 14 + (772 - 772 * fit) / 2; y: 66
        width: 772; height: 480
        scale: fit
        transformOrigin: Item.TopLeft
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
