import QtQuick
import Caldmere

// A glossy caption button of the bar and its popups; it sinks while held.
MouseArea {
    id: button
    property string text
    property color color: Theme.goGreen
    property int fontSize: 22
    width: 170
    height: 52
    GlossButton {
        anchors.fill: parent
        color: button.color
        pressed: button.pressed
    }
    OutlinedLabel {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: button.pressed ? 0 : 5
        anchors.topMargin: button.pressed ? 5 : 0
        fit: true
        fontSize: button.fontSize
        outlineWidth: 2.5
        text: button.text
    }
}
