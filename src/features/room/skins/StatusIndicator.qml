import QtQuick
import Caldmere

// A power-up indicator of the status panel: a round gold-edged badge with the power-up's sign.
// Its opacity, dim or lit, is the panel's to set.
Item {
    id: indicator
    property string sign: "\u2605"
    property color tone: Theme.blue
    property int frame: 1
    width: 38; height: 38
    Box {
        anchors.fill: parent
        radius: width / 2
        color: Qt.darker(indicator.tone, 1.9)
        Box {
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            border.color: Theme.gold
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(indicator.tone, 1.35) }
                GradientStop { position: 1.0; color: indicator.tone }
            }
        }
    }
    Text {
        anchors.centerIn: parent
        text: indicator.sign
        color: Theme.white
        font.pixelSize: 17
        font.family: Theme.heavy
        font.weight: Theme.heavyWeight
        style: Text.Outline
        styleColor: Theme.ink
    }
}
