import QtQuick
import Caldmere

// The arrow that swaps the phone's card zones: a gold gloss disc with a dark chevron pointing
// down. The layout flips it to point back up. Its colours go through a colour transform, so it
// can pulse when the hidden cards miss a call.
Clip {
    id: arrow
    width: 56; height: 56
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
        color: arrow.tone(Qt.darker(Theme.gold, 1.9))
    }
    Box {
        anchors.fill: parent
        anchors.margins: 3
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: arrow.tone(Qt.lighter(Theme.gold, 1.25)) }
            GradientStop { position: 1.0; color: arrow.tone(Qt.darker(Theme.gold, 1.15)) }
        }
    }
    Box {
        x: 12; y: 7
        width: 32; height: 12
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.45)
    }
    // The chevron: two bars meeting below the centre.
    Repeater {
        model: [-1, 1]
        Box {
            x: 28 - width / 2 + modelData * 7; y: 25
            width: 22; height: 8
            radius: 4
            rotation: modelData * -40
            color: Theme.ink
        }
    }
}
