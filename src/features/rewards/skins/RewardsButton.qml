import QtQuick
import Caldmere

// A glossy caption button of the end-of-game popup; it sinks while held and greys out when off.
MouseArea {
    id: button
    property string text
    property color color: Theme.goGreen
    property int fontSize: 22
    width: 190
    height: 52
    GlossButton {
        anchors.fill: parent
        color: button.color
        pressed: button.pressed
        inactive: !button.enabled
    }
    OutlinedLabel {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: button.pressed ? 0 : 5
        anchors.topMargin: button.pressed ? 5 : 0
        fit: true
        fontSize: button.fontSize
        outlineWidth: 2.5
        text: button.text
    }
}
