import QtQuick
import Caldmere

// The price in the partner currency inside the popup that asked for it; the host's close removes it.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 480
    implicitHeight: 380

    PartnerPricePanel {
        anchors.fill: parent
        host: skin.hostComponent
        titleSize: 26
        rowHeight: 40
        rowFontSize: 20
    }
}
