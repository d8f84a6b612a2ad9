import QtQuick
import Caldmere

// The darker band of the settings popup where the languages sit.
Item {
    width: 560; height: 100
    Box {
        anchors.fill: parent
        radius: 14
        color: "#66001040"
        border.color: "#446F9BF0"
        border.width: 2
    }
}
