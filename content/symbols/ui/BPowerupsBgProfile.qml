import QtQuick
import Caldmere

// The tray under the account tab's nine power-ups: a dark rounded well with a light rim.
Item {
    width: 520; height: 200
    Box {
        anchors.fill: parent
        radius: 16
        color: Theme.panelEdge
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#10285F" }
                GradientStop { position: 1.0; color: Theme.ink }
            }
        }
    }
}
