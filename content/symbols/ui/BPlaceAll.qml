import QtQuick
import Caldmere

// A trophy cup for a place won: gold for the first, silver for the second, bronze for the third and
// blue after that; the frame is the place. The place is written on the plate by whoever shows the
// cup, so that the writing stays sharp while the cup grows in.
Clip {
    id: cup
    width: 96; height: 112
    totalFrames: 99
    readonly property int place: currentFrame
    readonly property color metal: place === 1 ? Theme.gold : place === 2 ? "#D9DEE8" : place === 3 ? "#E08A4A" : Theme.blue
    Burst {
        anchors.centerIn: body
        width: 112; height: 112
        color: Qt.rgba(1, 0.9, 0.4, 0.45)
    }
    Item {
        id: body
        width: parent.width; height: parent.height
        // Handles.
        Repeater {
            model: 2
            Box {
                x: index === 0 ? 6 : cup.width - 30
                y: 14; width: 24; height: 34; radius: 12
                color: "transparent"
                border.color: Qt.darker(cup.metal, 1.4); border.width: 6
            }
        }
        Box {
            x: 18; y: 6; width: cup.width - 36; height: 58
            radius: 26
            color: Qt.darker(cup.metal, 1.5)
            Box {
                anchors.fill: parent; anchors.margins: 3
                radius: 24
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.lighter(cup.metal, 1.3) }
                    GradientStop { position: 1.0; color: Qt.darker(cup.metal, 1.15) }
                }
            }
            Box { x: 10; y: 6; width: 12; height: 30; radius: 6; color: Qt.rgba(1, 1, 1, 0.5) }
        }
        Rectangle { x: cup.width / 2 - 7; y: 62; width: 14; height: 18; color: Qt.darker(cup.metal, 1.3) }
        Box {
            x: 20; y: 78; width: cup.width - 40; height: 30; radius: 6
            color: Theme.ink
            border.color: cup.metal; border.width: 3
        }
    }
}
