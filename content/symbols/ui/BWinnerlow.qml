import QtQuick
import Caldmere

// The mark of the places after the third: a plain blue disc; the row draws its place on it.
Item {
    width: 30; height: 34
    Box {
        width: parent.width * 0.74; height: width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        radius: width / 2
        color: Theme.ink
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(Theme.blue, 1.3) }
                GradientStop { position: 1.0; color: Theme.blue }
            }
        }
    }
}
