import QtQuick
import Caldmere

// The conversion popup's frame: a deep panel with a gold rim and a soft light behind the exchange.
Item {
    width: 460; height: 300
    Panel {
        anchors.fill: parent
        edgeColor: Theme.gold
    }
    Burst {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10
        width: parent.width * 0.6; height: width
        opacity: 0.25
    }
}
