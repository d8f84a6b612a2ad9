import QtQuick
import Caldmere

// The welcome offer: the title over the offer's dialog symbol, which holds the figures, the price
// and the buy button, and the close button at the top right. One layout serves phones and tablets;
// the popup command scales it down where it does not fit.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 680
    implicitHeight: 480

    SymbolVisualElement {
        objectName: "BWelcomeBoostDialog"
        anchors.fill: parent
        linkageName: "BWelcomeBoostDialog"
    }
    OutlinedLabel {
        objectName: "titleLabel"
        // Clear of the close button on the right, and as far in on the left, to stay centred.
        x: 72; y: 18
        width: parent.width - 144; height: 52
        fit: true
        fontFamily: "heavy"
        fontSize: 40
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("welcomeoffer", "welcome_offer_title")
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: 645 - width / 2; y: 20 - height / 2
        width: 44; height: 44
    }
}
