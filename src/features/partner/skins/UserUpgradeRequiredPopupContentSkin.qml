import QtQuick
import Caldmere

// The account prompt inside the popup that asked for the purchase.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 460
    implicitHeight: 380

    PartnerUpgradePanel {
        anchors.fill: parent
        host: skin.hostComponent
    }
}
