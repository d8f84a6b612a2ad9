import QtQuick
import Caldmere

// A currency ran short: its picture, the title and the explanation; get more, or close.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 420; implicitHeight: 280

    SymbolVisualElement {
        objectName: "BBluePopup"
        anchors.fill: parent
        linkageName: "BBluePopup"
    }
    SymbolVisualElement {
        objectName: "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 70; height: 70
        linkageName: skin.hostComponent ? skin.hostComponent.assetClass : ""
    }
    GlowLabel {
        objectName: "headerLabel"
        x: 24; y: 92
        width: parent.width - 48; height: 32
        fit: true
        fontFamily: "heavy"
        fontSize: 24
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: skin.hostComponent ? skin.hostComponent.headerText : ""
    }
    BLabel {
        objectName: "bodyLabel"
        x: 30; y: 128
        width: parent.width - 60; height: 66
        fit: true
        wordWrap: true
        minimumFontSize: 11
        fontFamily: "extraBold"
        fontSize: 17
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.bodyText : ""
    }
    LabelButton {
        objectName: "getMoreButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 18
        width: 190; height: 46
        buttonStyle: "primary"
        fontSize: 20
        label: qsTranslate("store", "not_enough_get_more")
        onUiClick: skin.hostComponent.getMoreClick()
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 44; height: 44
    }
}
