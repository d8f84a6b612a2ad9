import QtQuick
import Caldmere

// A language's round choice: frame 1 chosen (a gold dot in a green ring), frame 2 not (an empty
// ring); frames 3 and 4 are the same two in grey.
Clip {
    id: choice
    width: 34; height: 34
    totalFrames: 4
    readonly property bool on: currentFrame === 1 || currentFrame === 3
    readonly property bool grey: currentFrame > 2
    Box {
        anchors.fill: parent
        radius: width / 2
        color: Theme.ink
        border.color: choice.grey ? "#9A9EA5" : (choice.on ? Theme.goGreen : Theme.panelEdge)
        border.width: 3
        Box {
            anchors.fill: parent
            anchors.margins: 4
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#0C1F57" }
                GradientStop { position: 1.0; color: "#1D3F94" }
            }
        }
    }
    GlossButton {
        visible: choice.on
        anchors.centerIn: parent
        width: parent.width - 14; height: width
        radius: width / 2
        color: choice.grey ? "#B8BBC0" : Theme.gold
    }
}
