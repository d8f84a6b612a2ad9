import QtQuick
import Caldmere

// The bingo token beside a price: a red ticket with notches and a pale band.
Item {
    id: token
    implicitWidth: 30
    implicitHeight: 22
    Box {
        anchors.fill: parent
        radius: 4
        color: "#7A0D1D"
    }
    Box {
        anchors.fill: parent
        anchors.margins: 2
        radius: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FF6F86" }
            GradientStop { position: 1.0; color: Theme.columns[1] }
        }
    }
    Box {
        anchors.centerIn: parent
        width: parent.width * 0.56; height: parent.height * 0.34
        radius: 2
        color: "#FFD6DD"
    }
    Repeater {
        model: 2
        Box {
            x: index === 0 ? -width / 2 : token.width - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: token.height * 0.3; height: width
            radius: width / 2
            color: "#7A0D1D"
        }
    }
}
