import QtQuick
import Caldmere

// The row of an achievement not owned yet: a dim slate panel.
Item {
    width: 700; height: 60
    Box {
        anchors.fill: parent
        radius: 12
        color: "#3A4766"
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#26324F" }
                GradientStop { position: 1.0; color: "#151D33" }
            }
        }
    }
}
