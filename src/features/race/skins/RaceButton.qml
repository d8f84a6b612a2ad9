import QtQuick
import Caldmere

// A glossy caption button of the race screens; it sinks while held and greys out when off.
MouseArea {
    id: button
    property string text
    property color color: Theme.goGreen
    property int fontSize: 20
    width: 160
    height: 46
    GlossButton {
        anchors.fill: parent
        color: button.color
        pressed: button.pressed
        inactive: !button.enabled
    }
    OutlinedLabel {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: button.pressed ? 0 : 4
        anchors.topMargin: button.pressed ? 4 : 0
        fit: true
        fontSize: button.fontSize
        outlineWidth: 2.5
        text: button.text
    }
}
