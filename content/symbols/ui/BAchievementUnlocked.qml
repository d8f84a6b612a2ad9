import QtQuick
import Caldmere

// The row of an owned achievement: a bright panel with a gold edge.
Item {
    width: 700; height: 60
    Box {
        anchors.fill: parent
        radius: 12
        color: Theme.gold
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3A6FD8" }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
            Box {
                x: 8; y: 3
                width: parent.width - 16; height: parent.height * 0.36
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.12)
            }
        }
    }
}
