import QtQuick
import Caldmere

// Behind the guest registration: a warm sunset over the sea with a few balls drifting up.
Clip {
    width: 860; height: 700
    totalFrames: 1
    Item {
        objectName: "backgroundShape"
        width: 860; height: 700
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#2B3A9E" }
                GradientStop { position: 0.6; color: "#7B4FB0" }
                GradientStop { position: 1.0; color: "#F08A5D" }
            }
        }
        Repeater {
            model: [[70, 120, 70, 0], [760, 90, 56, 1], [120, 540, 60, 2], [720, 520, 80, 3], [430, 40, 44, 4]]
            Box {
                x: modelData[0]; y: modelData[1]; width: modelData[2]; height: width; radius: width / 2
                color: Theme.columns[modelData[3]]; opacity: 0.6
                Box {
                    anchors.centerIn: parent
                    width: parent.width * 0.6; height: width; radius: width / 2
                    color: Theme.white; opacity: 0.8
                }
            }
        }
    }
}
