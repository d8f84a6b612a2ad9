import QtQuick
import Caldmere

// Harbour Town's race picture: a lighthouse on a blue sea at dusk.
Clip {
    width: 21; height: 21
    totalFrames: 1
    Box { anchors.fill: parent; radius: 5; color: "#F08A3C" }
    Box { y: 13; width: 21; height: 8; radius: 2; color: "#2A6BD1" }
    Rectangle { x: 8; y: 5; width: 5; height: 10; color: "#FFFFFF" }
    Rectangle { x: 8; y: 8; width: 5; height: 2; color: "#E0303A" }
    Box { x: 7; y: 2; width: 7; height: 4; radius: 2; color: "#FFD84A" }
}
