import QtQuick
import Caldmere

// A bingo ball: a white face inside a thick ring of its column's colour, a darker edge and a gloss
// across the top.
Item {
    id: ball
    property color tone: Theme.columns[0]
    implicitWidth: 52; implicitHeight: 52
    Box {
        anchors.fill: parent
        radius: width / 2
        color: Qt.darker(ball.tone, 1.8)
    }
    Box {
        anchors.fill: parent
        anchors.margins: Math.max(1.5, ball.width * 0.04)
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(ball.tone, 1.4) }
            GradientStop { position: 0.55; color: ball.tone }
            GradientStop { position: 1.0; color: Qt.darker(ball.tone, 1.3) }
        }
    }
    Box {
        anchors.fill: parent
        anchors.margins: ball.width * 0.17
        radius: width / 2
        color: Qt.darker(ball.tone, 1.5)
        Box {
            anchors.fill: parent
            anchors.topMargin: 1.5
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.white }
                GradientStop { position: 1.0; color: "#DDE3EE" }
            }
        }
    }
    Box {
        x: ball.width * 0.2; y: ball.height * 0.06
        width: ball.width * 0.6; height: ball.height * 0.2
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.4)
    }
}
