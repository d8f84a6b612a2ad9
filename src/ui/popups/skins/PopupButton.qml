import QtQuick
import Caldmere

// A glossy button of the popups: a rounded, edged gradient with a gloss band and a lip; it sinks
// while held. The part is the area itself, so the press reaches the popup.
MouseArea {
    id: button
    property string text
    property color topColor: Theme.goGreen
    property color bottomColor: Qt.darker(Theme.goGreen, 1.6)
    // The caption's width at its full size, for a button that grows with its words.
    readonly property real textWidth: caption.implicitWidth
    width: 150
    height: 48

    Box {
        anchors.fill: parent
        anchors.topMargin: button.pressed ? 3 : 0
        radius: height / 2
        color: Qt.darker(button.bottomColor, 1.5)
        Box {
            anchors.fill: parent
            anchors.bottomMargin: 4
            radius: height / 2
            border.color: Qt.darker(button.bottomColor, 1.3)
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: button.topColor }
                GradientStop { position: 1.0; color: button.bottomColor }
            }
            Box {
                x: parent.radius * 0.6
                y: 4
                width: parent.width - 2 * x
                height: parent.height * 0.38
                radius: height / 2
                color: "#55FFFFFF"
            }
            Text {
                id: caption
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                text: button.text
                textFormat: Text.PlainText
                color: Theme.white
                style: Text.Outline
                styleColor: Theme.ink
                font.family: Theme.heavy
                font.weight: Theme.heavyWeight
                font.pixelSize: 20
            }
        }
    }
}
