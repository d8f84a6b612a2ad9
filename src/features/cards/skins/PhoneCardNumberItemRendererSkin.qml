import QtQuick
import Caldmere

// A square of a phone card: the same face; its power-ups rest on still frames.
Item {
    property var hostComponent
    width: 80; height: 80
    CardCellFace { cell: hostComponent }
}
