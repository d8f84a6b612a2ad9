import QtQuick
import Caldmere

// The price in the partner currency, as a popup of its own on a tablet.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 520
    implicitHeight: 400

    PartnerPricePanel {
        anchors.fill: parent
        host: skin.hostComponent
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 48; height: 48
    }
}
