import QtQuick
import Caldmere

// The large store popup's frame, with a gold rim.
Item {
    width: 520; height: 330
    Panel { anchors.fill: parent; edgeColor: Theme.gold }
    Burst {
        anchors.centerIn: parent
        width: parent.width * 0.5; height: width
        opacity: 0.2
    }
}
