import QtQuick
import Caldmere

// One lobby tab: a glossy tile with its picture and name. The host makes the current lobby's tab
// unpressable; that tab turns gold and its name's glow darkens.
Item {
    id: tab
    property string buttonName
    property string labelName
    property string caption
    property bool compact: false
    signal pressed()
    default property alias picture: art.data
    readonly property bool current: !button.enabled

    GlossButton {
        anchors.fill: parent
        color: tab.current ? Theme.gold : Theme.blue
        lit: tab.current
    }
    Item {
        id: art
        x: 8; y: 6
        width: parent.width - 16
        height: parent.height * 0.56
    }
    GlowLabel {
        objectName: tab.labelName
        // The phone's narrow tab lends its caption all its width.
        x: tab.compact ? 1 : 4
        width: parent.width - (tab.compact ? 2 : 8)
        y: parent.height * 0.62
        height: parent.height * 0.3
        fit: true
        fontFamily: "heavy"
        fontSize: tab.compact ? 15 : 18
        color: "#FFFFFF"
        horizontalAlignment: tab.compact ? Text.AlignRight : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: "#666666", glowBlurXY: 4, glowStrength: 4 })
        text: tab.caption
    }
    UIButton {
        id: button
        objectName: tab.buttonName
        anchors.fill: parent
        clickSound: "Button_Click_3"
        onUiClick: tab.pressed()
    }
    property alias button: button
}
