import QtQuick
import Caldmere

// The partner's coin: a violet disc with a darker rim, a gloss band and the partner's initial.
Item {
    id: coin
    implicitWidth: 40
    implicitHeight: 40

    Box {
        anchors.fill: parent
        radius: width / 2
        color: "#4A1C7A"
    }
    Box {
        anchors.fill: parent
        anchors.margins: Math.max(2, coin.width * 0.08)
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#D7A8FF" }
            GradientStop { position: 0.55; color: "#9B4DE0" }
            GradientStop { position: 1.0; color: "#6A2BB0" }
        }
        border.color: "#F1DEFF"
        border.width: Math.max(1, coin.width * 0.04)
    }
    Box {
        x: coin.width * 0.22; y: coin.height * 0.14
        width: coin.width * 0.56; height: coin.height * 0.2
        radius: height / 2
        color: "#FFFFFF"
        opacity: 0.35
    }
    OutlinedLabel {
        anchors.fill: parent
        fit: true
        fontFamily: "heavy"
        fontSize: Math.round(coin.height * 0.58)
        outlineWidth: Math.max(1, Math.round(coin.height * 0.05))
        outlineColor: "#3A1060"
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "T"
    }
}
