import QtQuick
import Caldmere

// A round count on a corner: red with a white rim.
Box {
    id: badge
    property alias text: caption.text
    property color fill: Theme.columns[1]
    implicitWidth: Math.max(implicitHeight, caption.implicitWidth + 8)
    implicitHeight: 26
    radius: height / 2
    color: Theme.white
    Box {
        anchors.fill: parent
        anchors.margins: 2
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(badge.fill, 1.25) }
            GradientStop { position: 1.0; color: Qt.darker(badge.fill, 1.25) }
        }
    }
    OutlinedLabel {
        id: caption
        anchors.fill: parent
        anchors.margins: 3
        fit: true
        fontSize: Math.round(badge.height * 0.6)
        outlineWidth: 1.5
    }
}
