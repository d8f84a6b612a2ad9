import QtQuick
import Caldmere

// The round close button that straddles a popup's top-right corner. It takes touches a little
// beyond its disc, so that a finger finds it on a phone, where a popup is seldom drawn larger.
MouseArea {
    id: button
    // The disc's width; the button is the disc and a margin round it.
    readonly property real disc: 35
    readonly property real margin: 4.5
    width: disc + 2 * margin
    height: disc + 2 * margin
    Box {
        x: button.margin
        y: button.margin
        width: button.disc
        height: button.disc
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
