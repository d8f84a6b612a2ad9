import QtQuick
import Caldmere

// The converter slider's track: a deep groove with a lit lip.
Clip {
    width: 240; height: 18
    totalFrames: 4
    Box {
        anchors.fill: parent
        radius: height / 2
        color: Theme.ink
        border.color: Theme.panelEdge; border.width: 2
        Box {
            x: 4; y: 3
            width: parent.width - 8; height: parent.height * 0.3
            radius: height / 2
            color: "#33FFFFFF"
        }
    }
}
