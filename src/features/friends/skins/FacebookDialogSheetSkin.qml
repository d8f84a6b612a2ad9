import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The stand-in's Facebook dialog: a plain white card with a blue header, the request's title and
// message and how many friends it goes to (or the permission asked for), a line that says it is a
// test, and send, share or allow, or cancel.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property string kind: host ? host.kind : "request"
    implicitWidth: 460; implicitHeight: 300

    Box {
        anchors.fill: parent
        anchors.margins: -2
        radius: 10
        color: "#33405C"
    }
    Box {
        anchors.fill: parent
        radius: 8
        color: Theme.white
    }
    Box {
        objectName: "sheetHeader"
        width: parent.width; height: 48
        radius: 8
        color: "#3B5B9D"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 10; color: parent.color }
        BLabel {
            x: 18; width: parent.width - 36; height: parent.height
            fit: true
            fontFamily: Theme.extraBold
            fontSize: 19
            color: Theme.white
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("friends", skin.kind === "share" ? "dialog_share_header"
                                         : skin.kind === "permission" ? "dialog_permission_header"
                                         : "dialog_request_header")
        }
    }
    BLabel {
        objectName: "dialogTitle"
        x: 22; y: 62
        width: parent.width - 44; height: 28
        fit: true
        fontFamily: Theme.heavy
        fontSize: 20
        color: "#1C2A48"
        text: skin.host ? skin.host.titleText : ""
    }
    BLabel {
        objectName: "dialogMessage"
        x: 22; y: 94
        width: parent.width - 44; height: 86
        wordWrap: true
        fit: true
        minimumFontSize: 11
        fontFamily: Theme.bold
        fontSize: 17
        color: "#33405C"
        text: !skin.host ? ""
              : skin.kind === "permission" ? qsTranslate("friends", "dialog_permission_body").arg(skin.host.messageText)
              : skin.host.messageText
    }
    BLabel {
        objectName: "dialogRecipients"
        x: 22; y: 184
        width: parent.width - 44; height: 24
        visible: skin.kind === "request"
        fit: true
        fontFamily: Theme.extraBold
        fontSize: 16
        color: "#3B5B9D"
        text: qsTranslate("friends", "dialog_recipients").arg(skin.host ? skin.host.recipientCount : 0)
    }
    BLabel {
        objectName: "testNote"
        x: 22; y: 210
        width: parent.width - 44; height: 20
        fit: true
        fontFamily: Theme.bold
        fontSize: 13
        color: "#8A93A6"
        text: qsTranslate("friends", "dialog_test_note")
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: parent.height - 58
        spacing: 12
        LabelButton {
            objectName: "dialogCancelButton"
            width: 140; height: 42
            buttonStyle: "secondary"
            fontSize: 17
            label: qsTranslate("friends", "dialog_cancel")
            onUiClick: skin.host.cancelClick()
        }
        LabelButton {
            objectName: "dialogSendButton"
            width: 140; height: 42
            buttonStyle: "primary"
            fontSize: 17
            label: qsTranslate("friends", skin.kind === "share" ? "dialog_share"
                                          : skin.kind === "permission" ? "dialog_allow" : "dialog_send")
            onUiClick: skin.host.sendClick()
        }
    }
}
