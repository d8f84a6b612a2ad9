import QtQuick
import Caldmere

// A small button of the developer card panel: a glossy face, its caption, and a press.
Item {
    id: button
    property string label
    property color color: Theme.gold
    property int fontSize: 13
    signal uiClick()
    width: 96; height: 28
    GlossButton {
        anchors.fill: parent
        color: button.color
        pressed: area.pressed
    }
    OutlinedLabel {
        anchors.fill: parent
        anchors.margins: 3
        text: button.label
        fontSize: button.fontSize
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.uiClick()
    }
}
