import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The reconnection notice: an emblem, the message, and the globe turning while the channel reconnects;
// the failure texts replace it when the channel gives up, the message then taking the globe's place
// down to the button. The button leaves the room in either state, its caption at full size with
// room either side. It may be scaled down to fit a small screen; it has no close button of its own.
ResizableAbstractPopupSkin {
    id: skin
    autoDisplayClose: false
    readonly property bool reconnecting: hostComponent ? hostComponent.isReconnecting : true
    implicitWidth: 520
    implicitHeight: 340

    PopupPanel {
        id: panel
        anchors.fill: parent
        title: skin.reconnecting ? qsTranslate("popup", "reconnect_alert_popup_title")
                                 : qsTranslate("popup", "reconnect_alert_popup_failed_title")
        autoDisplayClose: false
    }

    SymbolVisualElement {
        objectName: "decoration"
        x: (parent.width - 96) / 2
        y: 34
        linkageName: "BSignalLost"
    }

    DropShadowLabel {
        objectName: "messageLabel"
        x: 36
        y: 94
        width: parent.width - 72
        height: skin.reconnecting ? 60 : action.y - 12 - y
        fontFamily: "MikadoBlack"
        fontSize: 20
        color: "#FFFFFF"
        wordWrap: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.reconnecting ? qsTranslate("popup", "reconnect_alert_popup_message")
                                : qsTranslate("popup", "reconnect_alert_popup_failed_message")
    }

    // Played while it shows and stopped when it goes, by the popup.
    SymbolVisualElement {
        objectName: "connectingGlobe"
        x: (parent.width - 72) / 2
        y: 156
        linkageName: "BConnectingGlobe"
        visible: skin.reconnecting
    }

    PopupButton {
        id: action
        objectName: "actionButton"
        width: Math.min(parent.width - 72, Math.max(200, textWidth + 2 * height))
        x: (parent.width - width) / 2
        y: parent.height - height - 28
        text: skin.reconnecting ? qsTranslate("popup", "reconnect_alert_popup_leave_room")
                                : qsTranslate("popup", "reconnect_alert_popup_failed_leave_room")
    }
}
