import QtQuick
import Caldmere

// One gold coin of the store's pictures: a dark rim, a bright face, an inner ring, a star and a shine.
Item {
    id: coin
    width: 40; height: 40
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
        anchors.margins: coin.width * 0.2
        radius: width / 2
        color: "transparent"
        border.color: "#C98A00"
        border.width: Math.max(1, coin.width * 0.06)
    }
    KitShape {
        anchors.centerIn: parent
        width: coin.width * 0.36; height: width
        kind: KitShape.Star
        color: "#D99A00"
    }
    Box {
        x: coin.width * 0.26; y: coin.height * 0.14
        width: coin.width * 0.24; height: coin.height * 0.12
        radius: height / 2
        color: "#AAFFFFFF"
    }
}
