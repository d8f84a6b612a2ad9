import QtQuick
import Caldmere

// The tablet store: the backdrop whose glow follows the tab, the tab pages, the row of tab
// buttons along the top and the close button in the corner.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 860; implicitHeight: 638

    // The store stands over the screen it was opened from: a press on its backdrop stays here.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }
    SymbolVisualElement {
        objectName: "backgroundElement"
        anchors.fill: parent
        linkageName: "BStoreBackground"
    }
    StorePages {
        objectName: "tabPages"
        x: 14; y: 70
        width: parent.width - 28; height: parent.height - 84
        store: skin.hostComponent
    }
    StoreTabRow {
        objectName: "tabButtons"
        x: 22; y: 16
        // Six tabs between the corner and the close button.
        buttonWidth: 122
        store: skin.hostComponent
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width - 14; y: 14
        width: 44; height: 44
    }
}
