import QtQuick
import Caldmere

// The message popups' ground: the deep blue panel with a red warning sign set in its top edge.
Item {
    id: ground
    width: 520; height: 320
    Panel { anchors.fill: parent }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -34
        width: 76; height: 76
        Box {
            anchors.fill: parent
            radius: width / 2
            color: Theme.ink
        }
        GlossButton {
            anchors.fill: parent
            anchors.margins: 4
            radius: width / 2
            color: "#E0413A"
        }
        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: "!"
            textFormat: Text.PlainText
            color: Theme.white
            style: Text.Outline
            styleColor: "#7A1010"
            font.family: Theme.heavy
            font.weight: Theme.heavyWeight
            font.pixelSize: 48
        }
    }
}
