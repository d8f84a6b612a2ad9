import QtQuick
import Caldmere

// The race cup: a gold bowl with two handles on a stem and a chequered plinth; greyed when no bingo
// was won.
Item {
    id: trophy
    property bool won: true
    readonly property color metal: won ? Theme.gold : "#9AA3B5"
    Box { x: 0; y: 18; width: 40; height: 40; radius: 20; color: "transparent"; border.color: trophy.metal; border.width: 8 }
    Box { x: trophy.width - 40; y: 18; width: 40; height: 40; radius: 20; color: "transparent"; border.color: trophy.metal; border.width: 8 }
    Box {
        x: 22; y: 4
        width: trophy.width - 44; height: trophy.height * 0.55
        radius: width / 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(trophy.metal, 1.3) }
            GradientStop { position: 1.0; color: Qt.darker(trophy.metal, 1.3) }
        }
    }
    Rectangle { x: trophy.width / 2 - 8; y: trophy.height * 0.55; width: 16; height: trophy.height * 0.2; color: Qt.darker(trophy.metal, 1.2) }
    RaceFlagStripe {
        x: 26; y: trophy.height * 0.75
        width: trophy.width - 52; height: 16
        cell: 8
    }
    Box { x: 20; y: trophy.height - 10; width: trophy.width - 40; height: 10; radius: 3; color: "#3A2A12" }
}
