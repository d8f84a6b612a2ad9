import QtQuick
import Caldmere

// The prize of a finished survey on a gold burst; without a prize, a green tick in a ring.
Item {
    id: badge
    property bool rewarded: false
    Burst {
        anchors.fill: parent
        visible: badge.rewarded
    }
    Box {
        anchors.centerIn: parent
        width: parent.width * 0.7; height: width
        radius: width / 2
        visible: !badge.rewarded
        color: Theme.goGreen
        border.color: Theme.ink
        border.width: 4
        // The tick: a short and a long stroke.
        Box {
            x: parent.width * 0.22; y: parent.height * 0.5
            width: parent.width * 0.26; height: parent.width * 0.1
            radius: height / 2
            rotation: 45
            transformOrigin: Item.Left
            color: Theme.white
        }
        Box {
            x: parent.width * 0.36; y: parent.height * 0.68
            width: parent.width * 0.48; height: parent.width * 0.1
            radius: height / 2
            rotation: -50
            transformOrigin: Item.Left
            color: Theme.white
        }
    }
}
