import QtQuick
import Caldmere

// A capsule for a count beside an icon: dark inset, light edge.
Box {
    id: pill
    property alias text: caption.text
    property color fill: Theme.ink
    // A sentence rather than a count: on two lines at a readable size.
    property bool wordWrap: false
    property int fontSize: Math.round(height * 0.55)
    // The caption's room from either end; a short caption in a narrow pill may come nearer the ends.
    property real captionMargin: height / 2
    implicitWidth: Math.max(caption.implicitWidth + height, 80)
    implicitHeight: 34
    radius: height / 2
    color: Theme.panelEdge
    Box {
        anchors.fill: parent
        anchors.margins: 2
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.darker(pill.fill, 1.3) }
            GradientStop { position: 1.0; color: Qt.lighter(pill.fill, 1.4) }
        }
    }
    OutlinedLabel {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: pill.captionMargin
        anchors.rightMargin: pill.captionMargin
        fit: true
        wordWrap: pill.wordWrap
        fontSize: pill.fontSize
        outlineWidth: 2
    }
}
