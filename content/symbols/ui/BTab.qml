import QtQuick
import Caldmere

// A tab of a tab row: frame 1 not selected, frame 3 selected (raised and gold-edged).
Clip {
    id: tab
    width: 120; height: 40
    totalFrames: 3
    readonly property bool chosen: currentFrame === 3
    Box {
        width: parent.width; height: parent.height + 10
        y: tab.chosen ? 0 : 5
        radius: 10
        color: tab.chosen ? Theme.gold : Qt.darker(Theme.panelEdge, 1.4)
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 9
            gradient: Gradient {
                GradientStop { position: 0.0; color: tab.chosen ? "#3E6FD8" : "#2A4FA3" }
                GradientStop { position: 0.7; color: tab.chosen ? Theme.panelTop : "#14306E" }
            }
        }
    }
}
