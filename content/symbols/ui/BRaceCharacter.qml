import QtQuick
import Caldmere

// The race characters, frames 1 to 9: a round racer in a helmet of its own colour with its number
// on the front; frame 10 is an empty seat.
Clip {
    id: art
    width: 44; height: 44
    totalFrames: 10
    readonly property int character: Math.max(1, currentFrame)
    readonly property bool empty: character >= 10
    readonly property var helmets: ["#E0533A", "#3A7FE0", "#4FB84A", "#F2B33A", "#A05AD8", "#2AB8B0", "#F07AA8", "#8A8F9C", "#FF8C2A"]
    readonly property color helmet: empty ? "#34406A" : helmets[character - 1]

    Box {
        anchors.fill: parent
        radius: width / 2
        color: art.empty ? "transparent" : "#FFE2C0"
        border.color: art.empty ? "#6A78A8" : "#3A2A12"
        border.width: 2
    }
    // The helmet over the top half, with its visor.
    Box {
        visible: !art.empty
        x: 2; y: 2
        width: parent.width - 4; height: parent.height * 0.52
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(art.helmet, 1.4) }
            GradientStop { position: 1.0; color: art.helmet }
        }
    }
    Box {
        visible: !art.empty
        x: 8; y: parent.height * 0.4
        width: parent.width - 16; height: 8
        radius: 4
        color: "#15151C"
    }
    Text {
        visible: !art.empty
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        text: art.character
        font.pixelSize: 13; font.bold: true
        color: "#FFFFFF"
    }
    // A smile.
    Box {
        visible: !art.empty
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.7
        width: 14; height: 5
        radius: 3
        color: "#B0403A"
    }
    Text {
        visible: art.empty
        anchors.centerIn: parent
        text: "?"
        font.pixelSize: 20; font.bold: true
        color: "#6A78A8"
    }
}
