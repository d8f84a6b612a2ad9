import QtQuick
import Caldmere

// Eight dots round a ring, one lit after another while something loads.
Item {
    id: spinner
    property bool running: false
    property int lit: 0
    Timer {
        interval: 110; repeat: true
        running: spinner.running && spinner.visible
        onTriggered: spinner.lit = (spinner.lit + 1) % 8
    }
    Repeater {
        model: 8
        Box {
            readonly property real angle: index * Math.PI / 4
            width: spinner.width * 0.18; height: width
            radius: width / 2
            x: spinner.width / 2 + Math.cos(angle) * spinner.width * 0.38 - width / 2
            y: spinner.height / 2 + Math.sin(angle) * spinner.height * 0.38 - height / 2
            color: Theme.gold
            opacity: index === spinner.lit ? 1 : 0.35
        }
    }
}
