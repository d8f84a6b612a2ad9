import QtQuick
import Caldmere

// The face of every button symbol: a gradient with a darker edge, a gloss band and a lip below.
// A press sinks the face onto its lip; an inactive face turns grey.
Item {
    id: face
    property color color: Theme.goGreen
    property bool pressed: false
    property bool lit: false
    property bool inactive: false
    property real radius: Math.min(height / 2, Theme.radius)
    readonly property real lip: Math.max(3, Math.round(height * 0.09))
    readonly property color tone: inactive ? "#8D96A8" : (lit ? Qt.lighter(color, 1.12) : color)

    Box {
        width: parent.width; height: parent.height
        radius: face.radius
        color: Qt.darker(face.tone, 1.9)
    }
    Item {
        id: body
        width: parent.width
        height: parent.height - face.lip
        y: face.pressed ? face.lip : 0
        Box {
            anchors.fill: parent
            radius: face.radius
            color: Qt.darker(face.tone, 1.5)
        }
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: Math.max(0, face.radius - 2)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(face.tone, 1.3) }
                GradientStop { position: 0.55; color: face.tone }
                GradientStop { position: 1.0; color: Qt.darker(face.tone, 1.18) }
            }
        }
        Box {
            x: face.radius * 0.45; y: 4
            width: parent.width - face.radius * 0.9
            height: parent.height * 0.4
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, face.inactive ? 0.25 : 0.6) }
                GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0.06) }
            }
        }
    }
}
