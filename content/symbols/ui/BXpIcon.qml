import QtQuick
import Caldmere

// Experience: a blue star with its sign across it ("XP", "ОП" in Russian).
Clip {
    width: 58; height: 58
    totalFrames: 1
    KitShape {
        anchors.fill: parent
        kind: KitShape.Star
        color: Theme.blue
        glowColor: Qt.rgba(1, 1, 1, 0.4)
    }
    OutlinedLabel {
        anchors.fill: parent
        anchors.topMargin: 6
        fit: true
        fontSize: 16
        outlineWidth: 2
        text: qsTranslate("global", "global_xp_sign")
    }
}
