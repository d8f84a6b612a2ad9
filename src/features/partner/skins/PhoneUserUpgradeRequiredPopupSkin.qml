import QtQuick
import Caldmere

// The account prompt on a phone.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 600
    implicitHeight: 360

    PartnerUpgradePanel {
        anchors.fill: parent
        host: skin.hostComponent
        coinSize: 64
        textSize: 20
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 48; height: 48
    }
}
