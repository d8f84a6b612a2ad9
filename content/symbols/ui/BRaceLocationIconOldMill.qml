import QtQuick
import Caldmere

// Old Mill's race picture: a windmill with crossed sails on a green hill.
Clip {
    width: 21; height: 21
    totalFrames: 1
    // The hill runs past the picture's edges: the picture keeps to its square.
    clip: true
    Box { anchors.fill: parent; radius: 5; color: "#8CCBF2" }
    Box { x: -4; y: 14; width: 29; height: 14; radius: 7; color: "#4FA83A" }
    Rectangle { x: 8; y: 8; width: 6; height: 8; color: "#B0703A" }
    Rectangle { x: 10; y: 1; width: 2; height: 16; rotation: 45; color: "#F4F0E0" }
    Rectangle { x: 10; y: 1; width: 2; height: 16; rotation: -45; color: "#F4F0E0" }
}
