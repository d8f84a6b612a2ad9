import QtQuick
import Caldmere

// The mark of the places after the third: a small blue star on a disc.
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
        OutlinedLabel {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontFamily: Theme.heavy
            fontSize: Math.round(parent.height * 0.62)
            color: Theme.white
            outlineWidth: 1
            text: "★"
        }
    }
}
