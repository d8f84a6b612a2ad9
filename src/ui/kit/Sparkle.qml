import QtQuick
import Caldmere

// A four-pointed glint.
KitShape {
    kind: KitShape.Star
    color: Theme.white
    glowColor: Qt.rgba(1, 0.95, 0.6, 0.6)
    implicitWidth: 32
    implicitHeight: 32
}
