import QtQuick
import Caldmere

// A square of a tablet card.
Item {
    property var hostComponent
    width: 80; height: 80
    CardCellFace { cell: hostComponent }
}
