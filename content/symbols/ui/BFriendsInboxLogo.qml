import QtQuick
import Caldmere

// The empty inbox: an open gift box with a gold bow and a few sparkles above it.
Item {
    id: logo
    width: 96; height: 96
    Box {
        x: 14; y: 44
        width: 68; height: 46
        radius: 6
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FF6A7E" }
            GradientStop { position: 1.0; color: Theme.columns[1] }
        }
        border.color: "#8E0F22"; border.width: 2
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 12; height: parent.height; color: Theme.gold }
    }
    Box {
        x: 8; y: 32
        width: 80; height: 16
        radius: 4
        rotation: -10
        color: "#FF8597"
        border.color: "#8E0F22"; border.width: 2
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 12; height: parent.height; color: Theme.gold }
    }
    Repeater {
        model: [-1, 1]
        Box {
            x: 48 + modelData * 12 - 12; y: 14
            width: 24; height: 16
            radius: 8
            rotation: modelData * 30
            color: Theme.gold
            border.color: "#B07A00"; border.width: 2
        }
    }
    Sparkle { x: 4; y: 6; width: 16; height: 16 }
    Sparkle { x: 78; y: 16; width: 12; height: 12 }
}
