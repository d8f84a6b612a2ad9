import QtQuick
import Caldmere

// A room's seats taken: ten little racers, frame n lighting the first n - 1 of them.
Clip {
    id: meter
    width: 150; height: 17
    totalFrames: 11
    Row {
        spacing: 3
        Repeater {
            model: 10
            Item {
                width: 12; height: 17
                readonly property bool taken: index < meter.currentFrame - 1
                Box { x: 3; width: 6; height: 6; radius: 3; color: parent.taken ? Theme.gold : "#4A5A8A" }
                Box { x: 1; y: 7; width: 10; height: 10; radius: 4; color: parent.taken ? "#FF8C2A" : "#34406A" }
            }
        }
    }
}
