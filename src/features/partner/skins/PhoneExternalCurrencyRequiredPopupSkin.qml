import QtQuick
import Caldmere

// The price in the partner currency on a phone: wider and lower, for the landscape screen.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 620
    implicitHeight: 360

    PartnerPricePanel {
        anchors.fill: parent
        host: skin.hostComponent
        titleSize: 26
        rowHeight: 42
        rowFontSize: 21
        buttonWidth: 300
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 48; height: 48
    }
}
