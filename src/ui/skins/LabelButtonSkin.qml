import QtQuick
import Caldmere

// A button with its caption centred on the symbol; the caption sinks with the press.
Item {
    property var hostComponent
    SymbolVisualElement { id: background; objectName: "backgroundElement" }
    DropShadowLabel {
        objectName: "shadowLabel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: background.asset && background.asset.currentFrame === 3 ? 1 : -2 // qmllint disable type
        fontFamily: "MikadoBlack"
        fontSize: hostComponent.fontSize
        color: hostComponent.color
        outlineWidth: 2
        outlineColor: "#99001040"
    }
}
