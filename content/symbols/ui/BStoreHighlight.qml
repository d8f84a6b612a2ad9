import QtQuick
import Caldmere

// The mark over a store tile: 1 none, 2 the gold ribbon of the best buy, 3 the pink ribbon of a favourite.
Clip {
    id: mark
    width: 126; height: 30
    totalFrames: 3
    Box {
        visible: mark.currentFrame > 1
        anchors.fill: parent
        radius: 8
        color: mark.currentFrame === 2 ? "#B57F00" : "#8E1F8C"
        Box {
            anchors.fill: parent
            anchors.bottomMargin: 3
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0.0; color: mark.currentFrame === 2 ? "#FFE27A" : "#F07AEE" }
                GradientStop { position: 1.0; color: mark.currentFrame === 2 ? Theme.gold : Theme.columns[4] }
            }
        }
    }
}
