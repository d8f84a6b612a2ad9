import QtQuick
import Caldmere

// A buy-cards button on a tablet: the button picture with the number of cards on it, and below it
// the count and the price in tokens. Bought, the number stands alone; disabled, only a dim plate.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 118; implicitHeight: 132

    CardPurchaseBody {
        anchors.fill: parent
        hostComponent: skin.hostComponent
        phone: false
    }
}
