import QtQuick
import Caldmere

// A power-up: a yellow lightning bolt of two slanted bars with a dark edge.
Item {
    id: bolt
    implicitWidth: 24
    implicitHeight: 30
    Repeater {
        model: [{ x: 0.42, y: 0.02, r: 24 }, { x: 0.22, y: 0.46, r: 24 }]
        Rectangle {
            x: bolt.width * modelData.x
            y: bolt.height * modelData.y
            width: bolt.width * 0.34; height: bolt.height * 0.54
            rotation: modelData.r
            radius: 2
            color: "#FFE55C"
            border.color: "#A87A00"
            border.width: 1.5
        }
    }
    Rectangle {
        x: bolt.width * 0.18; y: bolt.height * 0.44
        width: bolt.width * 0.62; height: bolt.height * 0.14
        rotation: -10
        color: "#FFE55C"
        border.color: "#A87A00"
        border.width: 1
    }
}
