import QtQuick
import Caldmere

// The web page's billboard: the whole of it is one symbol, which carries its own close clip.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 760
    implicitHeight: 520

    // Keeps the popup's size while the symbol is still empty.
    Item {
        objectName: "spacer"
        width: skin.implicitWidth
        height: skin.implicitHeight
    }
    SymbolVisualElement {
        objectName: "billboardElement"
        anchors.centerIn: parent
    }
}
