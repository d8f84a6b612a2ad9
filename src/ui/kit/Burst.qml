import QtQuick
import Caldmere

// The rays behind a win, with a soft glow; turn it with `rotation` to make it shine.
KitShape {
    kind: KitShape.Burst
    color: Qt.rgba(1, 0.78, 0.16, 0.9)
    glowColor: Qt.rgba(1, 1, 0.85, 0.55)
    rays: 14
    implicitWidth: 160
    implicitHeight: 160
}
