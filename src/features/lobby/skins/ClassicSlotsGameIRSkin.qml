import QtQuick
import Caldmere

// One slot machine: its picture; a closed machine is darkened from the edges in, with a lock and
// its unlock level or "coming soon".
Item {
    id: skin
    property var hostComponent

    BitmapLoaderVisualElement {
        objectName: "gameIcon"
        anchors.fill: parent
    }
    // The darkening of a closed machine: black from every edge inwards.
    Item {
        anchors.fill: parent
        visible: hostComponent.isLocked
        Box {
            anchors.fill: parent
            radius: 24
            color: "#99000000"
        }
        Box {
            anchors.fill: parent
            radius: 24
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#CC000000" }
                GradientStop { position: 0.35; color: "#00000000" }
                GradientStop { position: 0.65; color: "#00000000" }
                GradientStop { position: 1.0; color: "#CC000000" }
            }
        }
        // The lock.
        Item {
            width: 56; height: 66
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.3
            Box {
                width: 38; height: 40; radius: 19
                anchors.horizontalCenter: parent.horizontalCenter
                color: "transparent"; border.color: "#C9CFDA"; border.width: 7
            }
            Box {
                width: parent.width; height: 40; radius: 7
                anchors.bottom: parent.bottom
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#FFD95A" }
                    GradientStop { position: 1.0; color: "#D99A10" }
                }
                Box { width: 8; height: 16; radius: 4; anchors.centerIn: parent; color: Theme.ink }
            }
        }
    }
    DropShadowLabel {
        objectName: "levelLabel"
        visible: hostComponent.isLocked
        x: 10
        width: parent.width - 20
        y: parent.height * 0.6
        height: 60
        wordWrap: true
        fit: true
        fontFamily: "heavy"
        fontSize: 24
        color: "#FFFFFF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: hostComponent.lockedText
    }
}
