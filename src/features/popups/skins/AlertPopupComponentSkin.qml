import QtQuick
import Caldmere

// An alert: the warning sign over the title and the message, and one button that loads the game
// again. There is no close button.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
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
        objectName: "reconnectButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 22
        width: 200; height: 50
        buttonStyle: "primary"
        fontSize: 22
        label: qsTranslate("popups", "alert_popup_reload")
        onUiClick: skin.host.reload()
    }
}
