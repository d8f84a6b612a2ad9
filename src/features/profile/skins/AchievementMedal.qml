import QtQuick
import Caldmere

// An achievement's picture on a gold medal; a star holds its place until the picture comes. Dimmed
// for an achievement not owned.
Item {
    id: medal
    property string url
    property bool owned: true
    // The picture element, for those who wait on it.
    readonly property alias picture: image
    width: 100
    height: 100
    opacity: owned ? 1 : 0.55

    Box {
        anchors.fill: parent
        radius: width / 2
        color: medal.owned ? "#A87A00" : "#4B5A7A"
        Box {
            anchors.fill: parent
            anchors.margins: Math.max(2, parent.width * 0.04)
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: medal.owned ? "#FFE98A" : "#B8C3DA" }
                GradientStop { position: 1.0; color: medal.owned ? "#F2A900" : "#6B7894" }
            }
        }
        Box {
            anchors.fill: parent
            anchors.margins: parent.width * 0.1
            radius: width / 2
            color: Theme.ink
            border.color: medal.owned ? "#FFF3C0" : "#9AA6C0"
            border.width: 2
        }
        KitShape {
            anchors.fill: parent
            anchors.margins: parent.width * 0.26
            kind: KitShape.Star
            color: medal.owned ? Theme.gold : "#8D96A8"
        }
        BitmapLoaderVisualElement {
            id: image
            objectName: "achievementImage"
            anchors.fill: parent
            anchors.margins: parent.width * 0.14
            ellipseWidth: width
            ellipseHeight: height
            url: medal.url
        }
    }
}
