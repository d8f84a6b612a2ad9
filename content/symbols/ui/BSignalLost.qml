import QtQuick
import Caldmere

// The reconnection notice's emblem: three signal arcs over a dot, the outer arc broken off.
Clip {
    width: 96; height: 56
    totalFrames: 1
    Repeater {
        model: 3
        Item {
            readonly property real size: 28 + index * 28
            x: (96 - size) / 2
            y: 56 - size / 2 - 4
            width: size; height: size / 2
            clip: true
            Box {
                width: parent.width; height: parent.width
                radius: width / 2
                color: "transparent"
                border.color: index === 2 ? Theme.columns[1] : Theme.white
                border.width: 5
                opacity: index === 2 ? 0.9 : 1
            }
        }
    }
    Box {
        x: 42; y: 42
        width: 12; height: 12
        radius: 6
        color: Theme.white
    }
}
