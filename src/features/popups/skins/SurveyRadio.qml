import QtQuick
import Caldmere

// The survey's radio button: a cream ring, with a gold dot when checked.
Item {
    id: radio
    property bool checked: false
    Box {
        anchors.fill: parent
        radius: width / 2
        color: Theme.cardCream
        border.color: Theme.ink
        border.width: 3
    }
    Box {
        anchors.centerIn: parent
        width: parent.width * 0.5; height: width
        radius: width / 2
        visible: radio.checked
        color: Theme.gold
        border.color: "#A87A00"
        border.width: 1
    }
}
