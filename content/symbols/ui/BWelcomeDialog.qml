import QtQuick
import Caldmere

// The welcome dialog's ground: the deep blue panel with a slow gold burst behind the top and
// confetti in the corners.
Item {
    id: dialog
    width: 700; height: 440
    Panel { anchors.fill: parent }
    Burst {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -parent.height * 0.25
        width: parent.width * 0.7; height: width
        opacity: 0.22
    }
    Repeater {
        model: [
            { x: 0.05, y: 0.12, c: 0, r: 20 }, { x: 0.1, y: 0.3, c: 2, r: -30 }, { x: 0.04, y: 0.52, c: 4, r: 45 },
            { x: 0.92, y: 0.1, c: 1, r: -15 }, { x: 0.88, y: 0.28, c: 3, r: 35 }, { x: 0.94, y: 0.5, c: 0, r: -40 },
            { x: 0.16, y: 0.08, c: 3, r: 60 }, { x: 0.82, y: 0.06, c: 4, r: -60 }
        ]
        Box {
            x: dialog.width * modelData.x; y: dialog.height * modelData.y
            width: 14; height: 7
            radius: 2
            rotation: modelData.r
            color: Theme.columns[modelData.c]
        }
    }
}
