import QtQuick
import Caldmere

// A gold key: a round bow with a hole, a shaft and two teeth.
Item {
    id: key
    implicitWidth: 30
    implicitHeight: 30
    Item {
        anchors.fill: parent
        rotation: -45
        Rectangle {
            x: key.width * 0.4; y: key.height * 0.44
            width: key.width * 0.58; height: key.height * 0.14
            radius: 2
            color: Theme.gold
            border.color: "#A87A00"
            border.width: 1
        }
        Repeater {
            model: [0.72, 0.86]
            Rectangle {
                x: key.width * modelData; y: key.height * 0.56
                width: key.width * 0.09; height: key.height * 0.16
                color: Theme.gold
                border.color: "#A87A00"
                border.width: 1
            }
        }
        Rectangle {
            x: key.width * 0.02; y: key.height * 0.3
            width: key.width * 0.42; height: width
            radius: width / 2
            color: Theme.gold
            border.color: "#A87A00"
            border.width: 1.5
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.38; height: width
                radius: width / 2
                color: Theme.ink
            }
        }
    }
}
