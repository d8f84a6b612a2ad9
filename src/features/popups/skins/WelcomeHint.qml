import QtQuick
import Caldmere

// The hint beside the play button: a gold arrow pointing right at it, nodding towards it once a
// second.
Clip {
    id: hint
    width: 70; height: 48
    totalFrames: 24
    autoPlay: true
    loops: true
    readonly property real nod: Math.sin(currentFrame / totalFrames * Math.PI * 2) * 8
    Item {
        x: hint.nod
        width: 62; height: 48
        Box {
            x: 2; y: 16
            width: 36; height: 16
            radius: 4
            color: "#A87A00"
            Box { anchors.fill: parent; anchors.margins: 2; radius: 3; color: Theme.gold }
        }
        // The head: the right half of a square turned on its corner.
        Item {
            x: 34; y: 0
            width: 26; height: 48
            clip: true
            Box {
                x: -17; y: 7
                width: 34; height: 34
                rotation: 45
                radius: 3
                color: "#A87A00"
                Box { anchors.fill: parent; anchors.margins: 2.5; radius: 2; color: Theme.gold }
            }
        }
    }
}
