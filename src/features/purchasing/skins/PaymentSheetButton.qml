import QtQuick
import Caldmere

// A caption button of the payment sheet; it sinks while held and greys out once answered.
MouseArea {
    id: button
    property string text
    property color color: Theme.goGreen
    property int fontSize: 26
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
        anchors.bottomMargin: button.pressed ? 0 : 6
        anchors.topMargin: button.pressed ? 6 : 0
        fit: true
        fontSize: button.fontSize
        outlineWidth: 2.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.text
    }
}
