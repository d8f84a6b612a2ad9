import QtQuick
import Caldmere

// The progress bar's one part: the meter symbol, stretched to the bar.
Item {
    property var hostComponent
    SymbolVisualElement { objectName: "content"; anchors.fill: parent }
}
