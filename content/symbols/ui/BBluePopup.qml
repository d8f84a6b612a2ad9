import QtQuick
import Caldmere

// The store popups' frame: a deep blue panel with a light rim.
Item {
    width: 420; height: 270
    Panel { anchors.fill: parent }
    Burst {
        anchors.centerIn: parent
        width: parent.width * 0.55; height: width
        opacity: 0.2
    }
}
