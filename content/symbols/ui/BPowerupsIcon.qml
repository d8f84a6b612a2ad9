import QtQuick
import Caldmere

// Power-ups won: a lightning bolt in a purple drop.
Clip {
    width: 58; height: 58
    totalFrames: 1
    Box {
        anchors.fill: parent; anchors.margins: 3
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#F08BEF" }
            GradientStop { position: 1.0; color: Theme.columns[4] }
        }
        border.color: "#6E1A6C"; border.width: 3
    }
    // The bolt: two slanted bars meeting at a step.
    Box { x: 24; y: 8; width: 10; height: 26; radius: 2; rotation: 25; color: "#FFE45C"; border.color: "#7A5600"; border.width: 2 }
    Box { x: 18; y: 26; width: 20; height: 7; radius: 2; color: "#FFE45C"; border.color: "#7A5600"; border.width: 2 }
    Box { x: 24; y: 26; width: 10; height: 26; radius: 2; rotation: 25; color: "#FFE45C"; border.color: "#7A5600"; border.width: 2 }
}
