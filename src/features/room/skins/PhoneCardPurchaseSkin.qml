import QtQuick
import Caldmere

// A buy-cards button on a phone: the same plate, larger type, the clip centred in the button and
// the first two raised a little over the row.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 96; implicitHeight: 112

    CardPurchaseBody {
        anchors.fill: parent
        hostComponent: skin.hostComponent
        phone: true
    }
}
