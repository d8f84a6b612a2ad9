import QtQuick
import Caldmere

// Experience: a blue star with "XP" across it.
Clip {
    width: 58; height: 58
    totalFrames: 1
    KitShape {
        anchors.fill: parent
        kind: KitShape.Star
        color: Theme.blue
        glowColor: Qt.rgba(1, 1, 1, 0.4)
    }
    OutlinedLabel {
        anchors.fill: parent
        anchors.topMargin: 6
        fit: true
        fontSize: 16
        outlineWidth: 2
        text: "XP"
    }
}
