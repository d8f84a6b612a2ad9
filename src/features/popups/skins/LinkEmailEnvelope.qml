import QtQuick
import Caldmere

// A cream envelope with a gold seal; `sealed` puts a green tick on the seal.
Item {
    id: envelope
    property bool sealed: false
    implicitWidth: 120
    implicitHeight: 84

    Box {
        anchors.fill: parent
        anchors.topMargin: 4
        radius: 10
        color: Theme.ink
        opacity: 0.35
    }
    Box {
        id: body
        anchors.fill: parent
        anchors.bottomMargin: 4
        radius: 10
        color: Theme.cardCream
        border.color: "#E2D3AC"
        border.width: 2
        clip: true
        // The flap: a square turned on its corner, half of it inside the envelope.
        Rectangle {
            width: body.width * 0.72; height: width
            x: (body.width - width) / 2
            y: -height / 2 - 2
            rotation: 45
            color: "#F3E6C0"
            border.color: "#E2D3AC"
            border.width: 2
        }
    }
    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: body.height * 0.38
        width: 30; height: 30
        radius: 15
        color: envelope.sealed ? Theme.goGreen : Theme.gold
        border.color: envelope.sealed ? "#2E7D1A" : "#A87A00"
        border.width: 2
        Text {
            anchors.centerIn: parent
            visible: envelope.sealed
            text: "\u2713"
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.heavy
            font.weight: Theme.heavyWeight
            font.pixelSize: 20
        }
    }
}
