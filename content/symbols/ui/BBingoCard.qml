import QtQuick
import Caldmere

// The card's picture: a gold frame with a darker edge and a gloss along its top, on which the
// letters and the cream squares sit.
Clip {
    width: 448; height: 543
    totalFrames: 1
    Box {
        anchors.fill: parent
        radius: 18
        color: "#A8640E"
    }
    Box {
        anchors.fill: parent
        anchors.margins: 3
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FFD65C" }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1.0; color: "#F0A51F" }
        }
    }
    Box {
        x: 12; y: 5
        width: parent.width - 24; height: 22
        radius: 11
        color: Qt.rgba(1, 1, 1, 0.28)
    }
    Box {
        x: 20; y: 54
        width: 408; height: 408
        radius: 10
        color: "#E3C98E"
    }
}
