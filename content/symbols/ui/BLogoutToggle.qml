import QtQuick
import Caldmere

// The logout control: a round red button with the power sign; frame 1 once pressed (lit green),
// frame 2 at rest; frames 3 and 4 are the same two in grey.
Clip {
    id: control
    width: 44; height: 44
    totalFrames: 4
    readonly property bool on: currentFrame === 1 || currentFrame === 3
    readonly property bool grey: currentFrame > 2
    GlossButton {
        anchors.fill: parent
        radius: width / 2
        color: control.grey ? "#9A9EA5" : (control.on ? Theme.goGreen : "#E0413A")
        pressed: control.on
    }
    // The power sign: an open ring and a bar through its gap.
    Box {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        width: parent.width * 0.46; height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.white
        border.width: 3
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2
        width: 9; height: parent.height * 0.34
        color: control.grey ? "#9A9EA5" : (control.on ? Theme.goGreen : "#E0413A")
    }
    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.18
        width: 3; height: parent.height * 0.32
        radius: 1.5
        color: Theme.white
    }
}
