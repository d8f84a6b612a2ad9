import QtQuick
import Caldmere

// The history board on tablets: the board's picture and, over its grid, the layer of markers.
Item {
    property var hostComponent
    implicitWidth: 124; implicitHeight: 350
    // Shown, never pressed: the board's markers stay out of the search for what a press reaches.
    enabled: false
    SymbolVisualElement {
        objectName: "BHistoryWindow"
        anchors.fill: parent
        linkageName: "BHistoryWindow"
    }
    Item {
        objectName: "daubLayer"
        x: 10; y: 30
        width: 104; height: 314
    }
}
