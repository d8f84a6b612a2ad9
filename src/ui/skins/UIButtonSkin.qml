import QtQuick
import Caldmere

// A plain button: the symbol, and content laid over it.
Item {
    property var hostComponent
    SymbolVisualElement { objectName: "backgroundElement" }
    Item { objectName: "containerGroup"; anchors.fill: parent }
}
