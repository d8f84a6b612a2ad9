import QtQuick
import Caldmere

// The inbox's frame: the deep blue panel with a lighter well for the list, and a soft burst of
// light behind the title.
Item {
    width: 800; height: 499
    Panel { anchors.fill: parent }
    Burst {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -parent.height * 0.2
        width: parent.width * 0.5; height: width
        opacity: 0.14
    }
    Box {
        x: 22; y: 66
        width: parent.width - 44; height: parent.height - 90
        radius: Theme.radius
        color: Qt.rgba(0, 0.1, 0.3, 0.45)
        border.color: Qt.rgba(0.44, 0.61, 0.94, 0.45); border.width: 2
    }
}
