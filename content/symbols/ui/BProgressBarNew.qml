import QtQuick
import Caldmere

// The progress bar's symbol: the track "bg" and its filled part "meter", both sized by the bar.
Clip {
    width: 200; height: 20
    Box {
        objectName: "bg"
        width: 200; height: 20
        radius: height / 2
        color: Theme.ink
        border.color: Theme.panelEdge
        border.width: 2
    }
    Box {
        objectName: "meter"
        width: 200; height: 17
        y: 1.5
        visible: width >= height
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(Theme.gold, 1.35) }
            GradientStop { position: 0.6; color: Theme.gold }
            GradientStop { position: 1.0; color: Qt.darker(Theme.gold, 1.25) }
        }
    }
}
