import QtQuick
import Caldmere

// The price in the partner currency inside its host on a phone.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 560
    implicitHeight: 360

    PartnerPricePanel {
        anchors.fill: parent
        host: skin.hostComponent
        titleSize: 24
        rowHeight: 40
        rowFontSize: 20
        buttonWidth: 300
    }
}
