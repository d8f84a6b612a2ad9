import QtQuick
import Caldmere

// Tokens ran short: a token, the title and the explanation on the large popup; get more, or close.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 520; implicitHeight: 330

    SymbolVisualElement {
        objectName: "BBluePopupBig"
        anchors.fill: parent
        linkageName: "BBluePopupBig"
    }
    SymbolVisualElement {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 80; height: 80
        linkageName: "BTokensIcon"
    }
    GlowLabel {
        objectName: "headerLabel"
        x: 24; y: 108
        width: parent.width - 48; height: 34
        fit: true
        fontFamily: "heavy"
        fontSize: 26
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("store", "not_enough_tokens_title")
    }
    BLabel {
        objectName: "bodyLabel"
        x: 36; y: 148
        width: parent.width - 72; height: 80
        fit: true
        wordWrap: true
        minimumFontSize: 11
        fontFamily: "extraBold"
        fontSize: 18
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("store", "not_enough_tokens_body")
    }
    LabelButton {
        objectName: "getMoreButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 20
        width: 200; height: 48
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
