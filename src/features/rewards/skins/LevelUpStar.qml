import QtQuick
import Caldmere

// The level reached on a gold star over a burst of rays; both grow in when it shows, and the rays
// turn once and settle.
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
    KitShape {
        id: shape
        anchors.centerIn: parent
        width: parent.width * 0.74; height: parent.height * 0.74
        kind: KitShape.Star
        color: Theme.gold
        glowColor: Qt.rgba(1, 0.95, 0.7, 0.6)
        NumberAnimation on scale { from: 0.2; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
    OutlinedLabel {
        objectName: "levelCaptionLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.36
        width: parent.width * 0.4; height: parent.height * 0.1
        fit: true
        fontSize: 16
        outlineWidth: 2
        outlineColor: "#7A4A00"
        text: qsTranslate("popup", "level_up_level_caption")
        scale: shape.scale
    }
    OutlinedLabel {
        objectName: "levelLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.45
        width: parent.width * 0.42; height: parent.height * 0.22
        fit: true
        fontSize: 44
        outlineWidth: 3
        outlineColor: "#7A4A00"
        text: star.level > 0 ? String(star.level) : ""
        scale: shape.scale
    }
}
