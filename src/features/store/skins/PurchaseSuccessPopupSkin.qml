import QtQuick
import Caldmere

// A purchase went through: the title on the ribbon, then the amount beside the picture of what
// was bought, and the close button.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 420; implicitHeight: 270

    SymbolVisualElement {
        objectName: "BBluePopup"
        anchors.fill: parent
        linkageName: "BBluePopup"
    }
    Ribbon {
        objectName: "headerRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -20
        width: 320
        text: qsTranslate("store", "purchase_success_ribbon")
    }
    GlowLabel {
        objectName: "headerLabel"
        x: 24; y: 46
        width: parent.width - 48; height: 34
        fit: true
        fontFamily: "heavy"
        fontSize: 26
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: skin.hostComponent ? skin.hostComponent.headerText : ""
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: 16
        DropShadowLabel {
            objectName: "amountLabel"
            width: 140; height: 80
            fit: true
            fontFamily: "heavy"
            fontSize: 56
            color: Theme.gold
            outlineWidth: 3
            outlineColor: Theme.ink
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: skin.hostComponent ? Theme.amount(skin.hostComponent.amount) : ""
        }
        SymbolVisualElement {
            objectName: "purchasedElement"
            width: 80; height: 80
            linkageName: skin.hostComponent ? skin.hostComponent.assetClass : ""
            frame: skin.hostComponent ? skin.hostComponent.frame : 1
        }
    }
    LabelButton {
        objectName: "okButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 18
        width: 170; height: 46
        buttonStyle: "primary"
        fontSize: 20
        label: qsTranslate("store", "purchase_success_ok")
        onUiClick: skin.hostComponent.onCloseButtonClick()
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 44; height: 44
    }
}
