import QtQuick
import Caldmere

// The account prompt inside its host on a phone.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 560
    implicitHeight: 340

    PartnerUpgradePanel {
        anchors.fill: parent
        host: skin.hostComponent
        coinSize: 60
        textSize: 20
    }
}
