import QtQuick
import Caldmere

// The round message window on a tablet: a dark translucent pill with the room's news in white,
// glowing type. It takes no pointer input, so the room below stays usable through it.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 400; implicitHeight: 78
    enabled: false

    Box {
        objectName: "messageBand"
        anchors.fill: parent
        visible: hostComponent.messageText !== ""
        radius: Theme.radius
        color: Qt.rgba(0, 0.1, 0.3, 0.72)
        border.color: Theme.panelEdge
        border.width: 2
    }
    GlowLabel {
        objectName: "messageLabel"
        anchors.fill: parent
        anchors.margins: 8
        wordWrap: true
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontFamily: "extraBold"
        fontSize: 21
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 4, glowStrength: 3 })
        text: hostComponent.messageText
    }
}
