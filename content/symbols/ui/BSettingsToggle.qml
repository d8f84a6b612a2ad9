import QtQuick
import Caldmere

// The switch of a settings choice: frame 1 on (green, knob right), frame 2 off (slate, knob left);
// frames 3 and 4 are the same two in grey, for a switch that cannot be used.
Clip {
    id: toggle
    width: 76; height: 36
    totalFrames: 4
    readonly property bool on: currentFrame === 1 || currentFrame === 3
    readonly property bool grey: currentFrame > 2
    readonly property color tone: grey ? (on ? "#A9ADB3" : "#8C9096") : (on ? Theme.goGreen : "#7D8699")
    Box {
        anchors.fill: parent
        radius: height / 2
        color: Qt.darker(toggle.tone, 1.7)
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.darker(toggle.tone, 1.25) }
                GradientStop { position: 1.0; color: toggle.tone }
            }
        }
        Text {
            x: toggle.on ? 10 : parent.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            text: toggle.on ? "I" : "O"
            textFormat: Text.PlainText
            color: "#CCFFFFFF"
            font.family: Theme.heavy
            font.weight: Theme.heavyWeight
            font.pixelSize: 16
        }
    }
    GlossButton {
        width: parent.height - 4; height: parent.height - 4
        y: 2
        x: toggle.on ? parent.width - width - 2 : 2
        radius: width / 2
        color: toggle.grey ? "#D5D7DA" : Theme.white
    }
}
