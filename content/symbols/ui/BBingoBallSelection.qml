import QtQuick
import Caldmere

// The ring around the newest ball: a gold band with a soft halo and a glint. Its colours go
// through a colour transform, so the next-balls power-up can tint it red while it counts down.
Clip {
    id: ring
    width: 72; height: 72
    totalFrames: 1
    property real redMultiplier: 1
    property real greenMultiplier: 1
    property real blueMultiplier: 1
    property real redOffset: 0
    property real greenOffset: 0
    property real blueOffset: 0
    function tone(c) {
        return Qt.rgba(Math.min(1, c.r * redMultiplier + redOffset / 255),
                       Math.min(1, c.g * greenMultiplier + greenOffset / 255),
                       Math.min(1, c.b * blueMultiplier + blueOffset / 255), c.a)
    }

    Box {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 6
        border.color: ring.tone(Qt.rgba(1, 0.9, 0.55, 0.35))
    }
    Box {
        anchors.fill: parent
        anchors.margins: 4
        radius: width / 2
        color: "transparent"
        border.width: 5
        border.color: ring.tone(Theme.gold)
    }
    Box {
        anchors.fill: parent
        anchors.margins: 8
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: ring.tone(Qt.darker(Theme.gold, 1.6))
    }
    Box {
        x: 14; y: 6
        width: 14; height: 6
        radius: 3
        rotation: -30
        color: Qt.rgba(1, 1, 1, 0.85)
    }
}
