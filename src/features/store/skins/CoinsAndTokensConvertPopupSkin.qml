import QtQuick
import Caldmere

// The conversion's question: convert so many tokens into so many coins? Convert or cancel; the
// close button in the corner cancels too.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 460; implicitHeight: 300

    SymbolVisualElement {
        objectName: "BConvertPopup"
        anchors.fill: parent
        linkageName: "BConvertPopup"
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -20
        width: 300
        text: qsTranslate("store", "convert_popup_title")
    }
    BLabel {
        objectName: "convertLabel"
        x: 20; y: 52
        width: parent.width - 40; height: 28
        fit: true
        fontFamily: "extraBold"
        fontSize: 20
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("store", "convert_popup_convert")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 88
        spacing: 14
        SymbolVisualElement { width: 58; height: 58; anchors.verticalCenter: parent.verticalCenter; linkageName: "BTokensIcon" }
        DropShadowLabel {
            objectName: "convertTokenLabel"
            width: 110; height: 48
            fit: true
            fontFamily: "heavy"
            fontSize: 38
            color: Theme.white
            outlineWidth: 2.5
            outlineColor: Theme.ink
            verticalAlignment: Text.AlignVCenter
            text: skin.hostComponent ? skin.hostComponent.tokenCount : ""
        }
    }
    BLabel {
        objectName: "intoLabel"
        x: 20; y: 140
        width: parent.width - 40; height: 24
        fit: true
        fontFamily: "extraBold"
        fontSize: 18
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("store", "convert_popup_into")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 166
        spacing: 14
        SymbolVisualElement { width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter; linkageName: "BCoinsIcon" }
        DropShadowLabel {
            objectName: "convertCoinsLabel"
            width: 150; height: 48
            fit: true
            fontFamily: "heavy"
            fontSize: 38
            color: Theme.gold
            outlineWidth: 2.5
            outlineColor: Theme.ink
            verticalAlignment: Text.AlignVCenter
            text: skin.hostComponent ? skin.hostComponent.coinCount : ""
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 66
        spacing: 18
        LabelButton {
            objectName: "cancelButton"
            width: 150; height: 46
            buttonStyle: "secondary"
            fontSize: 19
            label: qsTranslate("store", "convert_popup_cancel")
            onUiClick: skin.hostComponent.cancelClick()
        }
        LabelButton {
            objectName: "convertButton"
            width: 170; height: 46
            buttonStyle: "primary"
            fontSize: 19
            label: qsTranslate("store", "convert_popup_confirm")
            onUiClick: skin.hostComponent.confirmClick()
        }
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 44; height: 44
    }
}
