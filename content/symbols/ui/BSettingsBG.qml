import QtQuick
import Caldmere

// The settings popup's ground: the deep blue panel with a soft gear shape behind the switches. The
// darker band where the languages sit is a picture of its own, shown with them.
Item {
    width: 600; height: 375
    Panel { anchors.fill: parent }
    // A gear: a ring of teeth around a hub, faint, in the top right corner.
    Item {
        x: parent.width - 170; y: 24
        width: 150; height: 150
        opacity: 0.07
        Repeater {
            model: 8
            Box {
                x: 75 - width / 2; y: 0
                width: 26; height: 150
                radius: 6
                color: Theme.white
                rotation: index * 22.5
                transformOrigin: Item.Center
            }
        }
        Box {
            anchors.centerIn: parent
            width: 110; height: 110
            radius: 55
            color: Theme.white
        }
        Box {
            anchors.centerIn: parent
            width: 44; height: 44
            radius: 22
            color: "#0C1F57"
        }
    }
}
