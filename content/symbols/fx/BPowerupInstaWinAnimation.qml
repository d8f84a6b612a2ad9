import QtQuick
import Caldmere

// The instant-win square: a lightning bolt that strikes in and glows, resting at frame 50.
Clip {
    id: clip
    width: 80; height: 80
    totalFrames: 50
    readonly property real t: Math.min(1, currentFrame / 14)
    Rectangle {
        anchors.centerIn: parent
        width: 70; height: 70
        radius: 35
        color: Qt.rgba(1, 0.78, 0.16, 0.25 + 0.15 * Math.sin(clip.currentFrame / 4))
        scale: clip.t
    }
    Image {
        anchors.centerIn: parent
        width: 40; height: 56
        source: "qrc:/features/lobby/skins/bolt.svg"
        sourceSize.width: 80; sourceSize.height: 112
        scale: 0.5 + 0.5 * clip.t
        opacity: 0.55 + 0.45 * clip.t
    }
}
