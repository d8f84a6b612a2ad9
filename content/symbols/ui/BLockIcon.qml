import QtQuick
import Caldmere

// A golden key: a round bow with a hole, a shaft and two bits.
Clip {
    width: 58; height: 58
    totalFrames: 1
    Item {
        anchors.centerIn: parent
        width: 54; height: 24
        rotation: -35
        Box { x: 0; y: 0; width: 24; height: 24; radius: 12; color: "#A87A00" }
        Box {
            x: 2; y: 2; width: 20; height: 20; radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE98A" }
                GradientStop { position: 1.0; color: "#F2A900" }
            }
        }
        Box { x: 8; y: 8; width: 8; height: 8; radius: 4; color: "#7A5600" }
        Box { x: 22; y: 9; width: 32; height: 7; radius: 3; color: "#E0A000"; border.color: "#A87A00"; border.width: 1 }
        Rectangle { x: 42; y: 15; width: 5; height: 8; color: "#E0A000"; border.color: "#A87A00"; border.width: 1 }
        Rectangle { x: 49; y: 15; width: 5; height: 6; color: "#E0A000"; border.color: "#A87A00"; border.width: 1 }
    }
}
