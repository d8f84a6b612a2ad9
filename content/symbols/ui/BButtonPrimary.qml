import QtQuick
import Caldmere

// A button face, the green call to action: 1 normal, 2 pointer over, 3 pressed, 4 inactive.
Clip {
    width: 100; height: 44
    totalFrames: 4
    GlossButton {
        anchors.fill: parent
        color: Theme.goGreen
        lit: parent.currentFrame === 2
        pressed: parent.currentFrame === 3
        inactive: parent.currentFrame === 4
    }
}
