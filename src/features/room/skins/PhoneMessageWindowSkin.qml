import QtQuick
import Caldmere

// The round message window on a phone: the same news over a slimmer band, its glow sized for the
// screen's scale.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 360; implicitHeight: 64
    enabled: false

    Box {
        objectName: "messageBand"
        anchors.fill: parent
        visible: hostComponent.messageText !== ""
        radius: 12
        color: Qt.rgba(0, 0.1, 0.3, 0.72)
        border.color: Theme.panelEdge
        border.width: 2
    }
    GlowLabel {
        objectName: "messageLabel"
        anchors.fill: parent
        anchors.leftMargin: 6; anchors.rightMargin: 6
        // Two lines of 12 px or more in the band's height.
        anchors.topMargin: 3; anchors.bottomMargin: 3
        wordWrap: true
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontFamily: "extraBold"
        fontSize: 19
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: hostComponent.adjustFilterScale(3), glowStrength: 3 })
        text: hostComponent.messageText
    }
}
