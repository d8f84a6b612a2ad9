import QtQuick
import Caldmere

// The converter slider's thumb: a token on a gold disc, frames up, over, down and disabled.
Clip {
    id: thumb
    width: 44; height: 44
    totalFrames: 4
    Box {
        anchors.fill: parent
        radius: width / 2
        color: thumb.currentFrame === 4 ? "#8D96A8" : Theme.gold
        border.color: "#9C6A00"; border.width: 2
        scale: thumb.currentFrame === 3 ? 0.94 : 1
    }
    StoreTokenArt {
        anchors.centerIn: parent
        width: parent.width * 0.72; height: parent.height * 0.48
        opacity: thumb.currentFrame === 4 ? 0.6 : 1
    }
}
