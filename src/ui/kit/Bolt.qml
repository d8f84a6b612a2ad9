import QtQuick
import Caldmere

// The power-ups' lightning bolt, gold with a darker edge.
KitShape {
    kind: KitShape.Bolt
    color: Theme.gold
    implicitWidth: 24
    implicitHeight: 32
}
