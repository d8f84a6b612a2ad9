import QtQuick
import Caldmere

// The game's evening sky: a dusk gradient, a low sun and a skyline of lit windows along the bottom.
// The login screens and the loading screen stand on it. It is drawn for the tablet's 860 x 700 or
// the phone's 800 x 480; at any other size the sun and the skyline scale to cover it, their feet on
// its bottom edge.
Item {
    id: sky
    property bool phone: false
    readonly property size frame: phone ? Qt.size(800, 480) : Qt.size(860, 700)
    readonly property real frameScale: Math.max(width / frame.width, height / frame.height)
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3B2A8C" }
            GradientStop { position: 0.55; color: "#B04E9E" }
            GradientStop { position: 1.0; color: "#F59B5B" }
        }
    }
    Item {
        width: sky.frame.width
        height: sky.frame.height
        x: Math.round((sky.width - width * scale) / 2)
        y: Math.round(sky.height - height * scale)
        scale: sky.frameScale
        transformOrigin: Item.TopLeft

        Box {
            x: sky.phone ? 540 : 560
            y: sky.phone ? 210 : 330
            width: sky.phone ? 180 : 240
            height: width
            radius: width / 2
            color: "#FFD98A"
            opacity: 0.55
        }
        // Each building: x, top, width, height; its windows lit in rows.
        Skyline {
            y: highestRoof
            width: parent.width
            height: parent.height - highestRoof
            buildings: sky.phone
                       ? [[0, 380, 70, 100], [64, 350, 54, 130], [112, 400, 90, 80], [196, 365, 60, 115],
                          [250, 410, 110, 70], [354, 340, 48, 140], [396, 390, 96, 90], [486, 360, 64, 120],
                          [544, 415, 120, 65], [658, 345, 58, 135], [710, 385, 90, 95]]
                       : [[0, 560, 70, 140], [64, 520, 54, 180], [112, 590, 90, 110], [196, 540, 60, 160],
                          [250, 600, 110, 100], [354, 500, 48, 200], [396, 575, 96, 125], [486, 530, 64, 170],
                          [544, 610, 120, 90], [658, 515, 58, 185], [710, 570, 84, 130], [788, 545, 72, 155]]
        }
    }
}
