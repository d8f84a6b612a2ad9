import QtQuick
import Caldmere

// The upgrade prompt's panel: the partner's coin, the prompt text and the proceed button, whose
// text and state its command writes through the view's `prompt`.
Panel {
    id: panel
    property var host
    property var prompt: host ? host.prompt : null
    property int textSize: 22
    property int coinSize: 84

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        width: parent.width * 0.8; height: 56
        fill: "#8E44D8"
        text: qsTranslate("tavlo", "upgrade_prompt_title")
    }
    PartnerCoin {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: panel.coinSize; height: panel.coinSize
    }
    BLabel {
        objectName: "upgradeRequired"
        x: 34; y: 64 + panel.coinSize
        width: parent.width - 68
        height: parent.height - y - 94
        fit: true
        wordWrap: true
        minimumFontSize: 12
        fontFamily: "extraBold"
        fontSize: panel.textSize
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: panel.prompt ? panel.prompt.promptText : ""
    }
    LabelButton {
        objectName: "proceedButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 20
        width: 240; height: 54
        buttonStyle: "primary"
        fontSize: 22
        enabled: panel.prompt ? panel.prompt.proceedEnabled : false
        label: panel.prompt ? panel.prompt.proceedLabel : ""
        onUiClick: panel.host.confirm()
    }
}
