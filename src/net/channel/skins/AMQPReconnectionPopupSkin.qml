import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The reconnection notice: the globe turns while the channel reconnects; the failure texts replace it
// when the channel gives up. The button leaves the room in either state.
Item {
    id: skin
    property var hostComponent
    readonly property bool reconnecting: hostComponent ? hostComponent.isReconnecting : true
    implicitWidth: 520
    implicitHeight: 300

    PopupPanel {
        id: panel
        anchors.fill: parent
        title: skin.reconnecting ? qsTranslate("popup", "reconnect_alert_popup_title")
                                 : qsTranslate("popup", "reconnect_alert_popup_failed_title")
        closeButton.visible: false
    }

    Text {
        objectName: "messageLabel"
        x: 36
        y: 56
        width: parent.width - 72
        height: 60
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Theme.white
        font.pixelSize: 20
        text: skin.reconnecting ? qsTranslate("popup", "reconnect_alert_popup_message")
                                : qsTranslate("popup", "reconnect_alert_popup_failed_message")
    }

    Rectangle {
        id: globe
        objectName: "connectingGlobe"
        width: 64
        height: 64
        radius: 32
        x: (parent.width - width) / 2
        y: 124
        color: "transparent"
        border.width: 6
        border.color: Theme.gold
        visible: skin.reconnecting
        Rectangle {
            width: 14
            height: 14
            radius: 7
            color: Theme.gold
            x: (parent.width - width) / 2
            y: -4
        }
        RotationAnimation on rotation {
            running: globe.visible
            from: 0
            to: 360
            duration: 1600
            loops: Animation.Infinite
        }
    }

    PopupButton {
        objectName: "actionButton"
        x: (parent.width - width) / 2
        y: parent.height - height - 28
        text: qsTranslate("popup", "reconnect_alert_popup_leave_room")
    }
}
