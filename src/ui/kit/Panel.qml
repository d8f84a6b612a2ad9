import QtQuick
import Caldmere

// The glossy panel every screen and popup sits on: a vertical gradient inside a darker rim and a
// light edge.
Item {
    id: panel
    property color topColor: Theme.panelTop
    property color bottomColor: Theme.panelBottom
    property color edgeColor: Theme.panelEdge
    property real radius: Theme.radius
    default property alias content: inner.data

    Box {
        anchors.fill: parent
        radius: panel.radius
        color: Qt.darker(panel.bottomColor, 1.6)
    }
    Box {
        anchors.fill: parent
        anchors.margins: 2
        radius: panel.radius - 1
        color: panel.edgeColor
    }
    Box {
        anchors.fill: parent
        anchors.margins: 2 + Theme.edge - 1
        radius: panel.radius - 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: panel.topColor }
            GradientStop { position: 1.0; color: panel.bottomColor }
        }
    }
    Item { id: inner; anchors.fill: parent }
}
