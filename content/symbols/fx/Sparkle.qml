import QtQuick
import Caldmere

// A four-pointed glint that pops, turns and fades in twelve frames.
Clip {
    id: clip
    width: 48; height: 48
    totalFrames: 12
    labels: ({ "pop": 1, "fade": 7 })

    readonly property real grow: Math.min(1, currentFrame / 4)
    readonly property real fade: currentFrame < 7 ? 1 : (12 - currentFrame) / 5

    Item {
        objectName: "star"
        anchors.centerIn: parent
        width: parent.width; height: parent.height
        scale: 0.3 + 0.7 * clip.grow
        rotation: clip.currentFrame * 7.5
        opacity: clip.fade
        Box {
            anchors.centerIn: parent
            width: parent.width * 0.22; height: parent.height
            radius: width / 2
            color: Theme.gold
        }
        Box {
            anchors.centerIn: parent
            width: parent.width; height: parent.height * 0.22
            radius: height / 2
            color: Theme.gold
        }
        Box {
            anchors.centerIn: parent
            width: parent.width * 0.34; height: width
            radius: width / 2
            color: Theme.white
        }
    }
}
