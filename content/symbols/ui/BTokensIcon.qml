import QtQuick
import Caldmere

// A bingo token: a red ticket with notched ends, a dashed seam and a white star.
Clip {
    width: 58; height: 58
    totalFrames: 1
    Item {
        anchors.centerIn: parent
        width: 56; height: 38
        rotation: -12
        Box { anchors.fill: parent; radius: 7; color: "#8E0F22" }
        Box {
            anchors.fill: parent; anchors.margins: 3
            radius: 5
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FF6A7E" }
                GradientStop { position: 1.0; color: Theme.columns[1] }
            }
        }
        Repeater {
            model: 2
            Box {
                x: index === 0 ? -6 : 50
                y: 13
                width: 12; height: 12; radius: 6
                color: "#8E0F22"
            }
        }
        Column {
            x: 16; y: 6
            spacing: 3
            Repeater { model: 4; Rectangle { width: 2; height: 4; color: Qt.rgba(1, 1, 1, 0.7) } }
        }
        KitShape {
            x: 26; y: 8
            width: 22; height: 22
            kind: KitShape.Star
            color: Theme.white
        }
    }
}
