import QtQuick
import Caldmere

// A guest is asked to make a partner account before paying, as a popup of its own.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 500
    implicitHeight: 400

    PartnerUpgradePanel {
        anchors.fill: parent
        host: skin.hostComponent
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 48; height: 48
    }
}
