import QtQuick
import Caldmere

// A settings switch: frame 1 on (green, knob right), frame 2 off (grey, knob left).
Clip {
    id: toggle
    width: 76; height: 36
    totalFrames: 2
    readonly property bool on: currentFrame === 1
    Box {
        anchors.fill: parent
        radius: height / 2
        color: Qt.darker(toggle.on ? Theme.goGreen : "#7D8699", 1.7)
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.darker(toggle.on ? Theme.goGreen : "#7D8699", 1.25) }
                GradientStop { position: 1.0; color: toggle.on ? Theme.goGreen : "#9AA2B3" }
            }
        }
    }
    GlossButton {
        width: parent.height - 4; height: parent.height - 4
        y: 2
        x: toggle.on ? parent.width - width - 2 : 2
        radius: width / 2
        color: Theme.white
    }
}
