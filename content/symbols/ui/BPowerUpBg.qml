import QtQuick
import Caldmere

// Behind a power-up kind and its count: a soft round glow on a dark disc.
Item {
    width: 70; height: 70
    Box {
        anchors.fill: parent
        anchors.margins: 2
        radius: width / 2
        color: Qt.rgba(0.02, 0.05, 0.18, 0.7)
        border.color: Theme.panelEdge; border.width: 2
    }
    Box {
        anchors.centerIn: parent
        width: parent.width * 0.78; height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.08)
    }
}
