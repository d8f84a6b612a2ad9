import QtQuick
import Caldmere

// A power-up: a yellow lightning bolt with a dark edge.
Item {
    id: icon
    implicitWidth: 24
    implicitHeight: 30
    Image {
        anchors.fill: parent
        source: "bolt.svg"
        sourceSize: Qt.size(icon.width * 2, icon.height * 2)
        smooth: true
    }
}
