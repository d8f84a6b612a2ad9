import QtQuick
import Caldmere

// The round close button that straddles a popup's top-right corner.
MouseArea {
    id: button
    width: 35
    height: 35
    Box {
        anchors.fill: parent
        scale: button.pressed ? 0.9 : 1
        radius: width / 2
        border.color: Theme.white
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#F65A6E" }
            GradientStop { position: 1.0; color: "#B0142C" }
        }
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            color: Theme.white
            font.family: Theme.heavy
            font.weight: Theme.heavyWeight
            font.pixelSize: 17
        }
    }
}
