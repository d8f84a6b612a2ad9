import QtQuick
import Caldmere

// A failure: the warning sign over the title and the message, a close button below and the small
// close button at the corner.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
    implicitWidth: 520
    implicitHeight: 320

    SymbolVisualElement {
        objectName: "BConnectIssues"
        anchors.fill: parent
        linkageName: "BConnectIssues"
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 30; y: 52
        width: parent.width - 60; height: 44
        fit: true
        fontFamily: "heavy"
        fontSize: 32
        outlineWidth: 3
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        text: skin.host ? skin.host.titleText : ""
    }
    BLabel {
        objectName: "bodyLabel"
        x: 40; y: 104
        width: parent.width - 80; height: 120
        fit: true
        wordWrap: true
        minimumFontSize: 11
        fontFamily: "extraBold"
        fontSize: 20
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.bodyText : ""
    }
    LabelButton {
        objectName: "closeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 22
        width: 180; height: 50
        buttonStyle: "primary"
        fontSize: 22
        label: qsTranslate("popups", "error_popup_close")
    }
    // On tablets astride the corner; on phones inside it and as large as a finger, since the round
    // daily spin stands just past the popup's top right there.
    ClosePopupButton {
        objectName: "BSettingsX"
        x: skin.phone ? parent.width - width - 10 : parent.width - 18
        y: skin.phone ? 10 : -13
        width: skin.phone ? 42 : 35; height: width
        onUiClick: skin.host.close()
    }
}
