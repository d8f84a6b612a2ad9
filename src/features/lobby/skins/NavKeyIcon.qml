import QtQuick
import Caldmere

// A gold key: a round bow with a hole, a shaft and its bit.
Item {
    id: icon
    implicitWidth: 30
    implicitHeight: 30
    Image {
        anchors.fill: parent
        source: "key.svg"
        sourceSize: Qt.size(icon.width * 2, icon.height * 2)
        smooth: true
    }
}
