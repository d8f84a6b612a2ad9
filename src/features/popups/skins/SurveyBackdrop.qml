import QtQuick
import Caldmere

// The survey's inner sheet: a darker rounded field with a thin light rule under the title band.
Item {
    Box {
        anchors.fill: parent
        radius: Theme.radius - 4
        color: "#0A1A4A"
        opacity: 0.55
    }
    Rectangle {
        x: 30; y: 84
        width: parent.width - 60; height: 2
        color: Theme.panelEdge
        opacity: 0.5
    }
}
