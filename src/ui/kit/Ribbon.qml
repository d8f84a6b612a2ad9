import QtQuick
import Caldmere

// The gold banner of a title, with folded tails behind both ends.
Item {
    id: ribbon
    property alias text: caption.text
    property color fill: Theme.gold
    implicitWidth: 260
    implicitHeight: 46

    Repeater {
        model: 2
        Box {
            y: ribbon.height * 0.22
            x: index === 0 ? 0 : ribbon.width - width
            width: ribbon.height * 0.9; height: ribbon.height * 0.78
            radius: 4
            color: Qt.darker(ribbon.fill, 1.55)
        }
    }
    Box {
        x: ribbon.height * 0.45
        width: ribbon.width - ribbon.height * 0.9
        height: ribbon.height * 0.86
        radius: 6
        color: Qt.darker(ribbon.fill, 1.45)
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 5
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(ribbon.fill, 1.22) }
                GradientStop { position: 0.5; color: ribbon.fill }
                GradientStop { position: 1.0; color: Qt.darker(ribbon.fill, 1.2) }
            }
        }
        OutlinedLabel {
            id: caption
            anchors.fill: parent
            anchors.leftMargin: 10; anchors.rightMargin: 10
            fit: true
            fontSize: Math.round(ribbon.height * 0.5)
            outlineWidth: 2.5
            outlineColor: Qt.darker(ribbon.fill, 2.6)
        }
    }
}
