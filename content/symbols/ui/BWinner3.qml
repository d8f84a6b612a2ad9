import QtQuick
import Caldmere

// The medal of place 3: a disc on a blue and red ribbon; the row draws its place on it.
Item {
    width: 30; height: 34
    Rectangle {
        x: parent.width * 0.22; y: 0
        width: parent.width * 0.22; height: parent.height * 0.5
        rotation: -18
        color: Theme.blue
        border.color: Theme.ink; border.width: 1
    }
    Rectangle {
        x: parent.width * 0.56; y: 0
        width: parent.width * 0.22; height: parent.height * 0.5
        rotation: 18
        color: Theme.columns[1]
        border.color: Theme.ink; border.width: 1
    }
    Box {
        width: parent.width * 0.84; height: width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        radius: width / 2
        color: "#9A5526"
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter("#E59A5B", 1.2) }
                GradientStop { position: 1.0; color: "#E59A5B" }
            }
        }
    }
}
