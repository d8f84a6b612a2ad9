import QtQuick
import Caldmere

// One inbox card: a light blue tile with a white rim and a darker lower edge.
Item {
    width: 700; height: 96
    Box {
        anchors.fill: parent
        radius: 12
        color: "#0A1A4A"
    }
    Box {
        anchors.fill: parent
        anchors.bottomMargin: 3
        radius: 12
        border.color: "#9FC0FF"; border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3E6FD8" }
            GradientStop { position: 1.0; color: "#23479F" }
        }
    }
    Box {
        x: 6; y: 4
        width: parent.width - 12; height: parent.height * 0.32
        radius: 9
        color: Qt.rgba(1, 1, 1, 0.1)
    }
}
