import QtQuick
import Caldmere

// A tab: its symbol and its caption; the four states look alike.
Item {
    property var hostComponent
    SymbolVisualElement { id: background; objectName: "backgroundElement" }
    GlowLabel {
        objectName: "glowLabel"
        anchors.fill: background
        anchors.margins: 4
        fit: true
        fontFamily: "MikadoBlack"
        fontSize: 18
        text: hostComponent.label
        styles: ({ glowColor: "#00194C", glowStrength: 6, glowBlurXY: 3 })
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
}
