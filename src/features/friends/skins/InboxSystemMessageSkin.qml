import QtQuick
import Caldmere

// The empty inbox: a gift box, a line that says nothing waits, and send a gift and invite when
// friends can be gifted, or invite alone.
Item {
    id: skin
    property var hostComponent
    readonly property bool friendsThere: hostComponent ? hostComponent.hasFriends : false
    // The phone shows the inbox smaller: its answers are taller there, so that each takes a finger.
    readonly property bool phone: hostComponent ? hostComponent.isPhone : false
    readonly property int buttonHeight: phone ? 52 : 46
    implicitWidth: 520; implicitHeight: 230

    SymbolVisualElement {
        objectName: "BFriendsInboxContainer"
        anchors.fill: parent
        linkageName: "BFriendsInboxContainer"
    }
    SymbolVisualElement {
        objectName: "logo"
        x: 22; y: (parent.height - 96) / 2 - 16
        width: 96; height: 96
        linkageName: "BFriendsInboxLogo"
    }
    BLabel {
        objectName: "message"
        x: 132; y: 22
        width: parent.width - 150; height: 110
        wordWrap: true
        fit: true
        minimumFontSize: 12
        fontFamily: Theme.extraBold
        fontSize: 21
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("friends", skin.friendsThere ? "inbox_empty_message" : "inbox_empty_no_friends_message")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 50
        y: parent.height - skin.buttonHeight - 24
        spacing: 14
        visible: skin.friendsThere
        LabelButton {
            objectName: "sendButton"
            width: 170; height: skin.buttonHeight
            buttonStyle: "primary"
            fontSize: skin.phone ? 20 : 18
            label: qsTranslate("friends", "inbox_send_label")
            onUiClick: skin.hostComponent.sendClick()
        }
        LabelButton {
            objectName: "acceptButton"
            width: 170; height: skin.buttonHeight
            buttonStyle: "secondary"
            fontSize: skin.phone ? 20 : 18
            label: qsTranslate("friends", "inbox_accept_label")
            onUiClick: skin.hostComponent.inviteClick()
        }
    }
    LabelButton {
        objectName: "secondAcceptButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 50
        y: parent.height - skin.buttonHeight - 24
        width: 200; height: skin.buttonHeight
        visible: !skin.friendsThere
        buttonStyle: "primary"
        fontSize: skin.phone ? 20 : 18
        label: qsTranslate("friends", "inbox_invite_label")
        onUiClick: skin.hostComponent.inviteClick()
    }
}
