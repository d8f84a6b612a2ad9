import QtQuick
import Caldmere

// A gold coin: a dark rim, a bright face with an inner ring and a shine.
Item {
    id: coin
    implicitWidth: 30
    implicitHeight: 30
    Box {
        anchors.fill: parent
        radius: width / 2
        color: "#A87A00"
    }
    Box {
        anchors.fill: parent
        anchors.margins: coin.width * 0.07
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FFE98A" }
            GradientStop { position: 1.0; color: "#F2A900" }
        }
    }
    Box {
        anchors.fill: parent
        anchors.margins: coin.width * 0.22
        radius: width / 2
        color: "transparent"
        border.color: "#C98A00"
        border.width: Math.max(1, coin.width * 0.06)
    }
    Box {
        x: coin.width * 0.28; y: coin.height * 0.16
        width: coin.width * 0.22; height: coin.height * 0.12
        radius: height / 2
        color: "#AAFFFFFF"
    }
}
