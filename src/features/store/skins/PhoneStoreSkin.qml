import QtQuick
import Caldmere

// The phone store: the same parts in the room the navigation bar leaves, with touch-sized tabs.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 738; implicitHeight: 434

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
        x: 8; y: 58
        width: parent.width - 16; height: parent.height - 64
        store: skin.hostComponent
    }
    StoreTabRow {
        objectName: "tabButtons"
        x: 10; y: 8
        phone: true
        buttonWidth: 107; buttonHeight: 44
        spacing: 6
        store: skin.hostComponent
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width - 8; y: 6
        width: 44; height: 44
    }
}
