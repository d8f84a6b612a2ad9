import QtQuick
import Caldmere

// The level reached on a gold medallion over a burst of rays; both grow in when it shows, and the
// rays turn once and settle.
Item {
    id: star
    property int level: 0
    implicitWidth: 190
    implicitHeight: 190

    Burst {
        id: rays
        anchors.centerIn: parent
        width: parent.width; height: parent.height
        rays: 16
        NumberAnimation on rotation { from: -30; to: 0; duration: 1400; easing.type: Easing.OutCubic }
        NumberAnimation on scale { from: 0.4; to: 1; duration: 700; easing.type: Easing.OutBack }
    }
    Item {
        id: shape
        anchors.centerIn: parent
        width: parent.width * 0.62; height: parent.height * 0.62
        NumberAnimation on scale { from: 0.2; to: 1; duration: 600; easing.type: Easing.OutBack }
        Box {
            anchors.fill: parent
            radius: width / 2
            color: "#A87A00"
        }
        Box {
            anchors.fill: parent
            anchors.margins: 4
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFEFA8" }
                GradientStop { position: 0.55; color: Theme.gold }
                GradientStop { position: 1.0; color: "#E09200" }
            }
        }
        Box {
            anchors.fill: parent
            anchors.margins: parent.width * 0.1
            radius: width / 2
            color: "transparent"
            border.color: "#FFF6CC"; border.width: 3
        }
    }
    // The texts are drawn sharp at their own size: they fade in rather than grow.
    OutlinedLabel {
        objectName: "levelCaptionLabel"
        opacity: shape.scale > 0.95 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        anchors.horizontalCenter: shape.horizontalCenter
        y: shape.y + shape.height * 0.2
        width: shape.width * 0.62; height: shape.height * 0.18
        fit: true
        fontSize: 18
        outlineWidth: 2
        outlineColor: "#7A4A00"
        text: qsTranslate("popup", "level_up_level_caption")
    }
    OutlinedLabel {
        objectName: "levelLabel"
        opacity: shape.scale > 0.95 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        anchors.horizontalCenter: shape.horizontalCenter
        y: shape.y + shape.height * 0.36
        width: shape.width * 0.7; height: shape.height * 0.46
        fit: true
        fontSize: 52
        outlineWidth: 3.5
        outlineColor: "#7A4A00"
        text: star.level > 0 ? String(star.level) : ""
    }
}
