import QtQuick
import Caldmere

// The banner of a card's judged call: a ribbon that drops in over a burst, with its caption.
// The symbols of the outcomes dress it by colour and text; it draws as a function of the frame.
Item {
    id: banner
    property int frame: 1
    property color color: Theme.goGreen
    property string text: ""
    property bool burst: true
    property int dropFrames: 12
    readonly property real drop: Math.min(1, frame / dropFrames)
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Qt.rgba(0, 0.1, 0.3, 0.45 * banner.drop)
    }
    Burst {
        anchors.centerIn: parent
        width: 420 * banner.drop; height: width
        rotation: banner.frame * 2
        visible: banner.burst
        opacity: 0.85
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - height / 2 - 80 * (1 - banner.drop)
        width: 380; height: 96
        scale: 0.6 + 0.4 * banner.drop
        fill: banner.color
        text: banner.text
        opacity: banner.drop
    }
}
