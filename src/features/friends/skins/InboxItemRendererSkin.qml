import QtQuick
import Caldmere

// One inbox message: the sender's face, the message, the reward with its amount, and accept, or
// accept and send back, or the single accept when no thank-you gift can go back.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    // The phone shows the inbox smaller: its row is taller there, so that each answer takes a finger.
    readonly property bool phone: host ? host.isPhone : false
    readonly property int buttonHeight: phone ? 50 : 38
    readonly property int buttonWidth: phone ? 236 : 196
    implicitWidth: 700; implicitHeight: phone ? 112 : 96

    SymbolVisualElement {
        objectName: "BFriendsInboxContainer"
        anchors.fill: parent
        linkageName: "BFriendsInboxContainer"
    }
    Box {
        id: avatarFrame
        x: 12; y: (parent.height - height) / 2 - 2
        width: 64; height: 64
        radius: 12
        color: Theme.white
        Box {
            anchors.fill: parent
            anchors.margins: 3
            radius: 9
            color: "#9DB9F2"
            Text {
                anchors.centerIn: parent
                text: "\uD83D\uDE42"
                font.family: "Noto Color Emoji"
                font.pixelSize: 34
                visible: !avatar.visible
            }
        }
        BitmapLoaderVisualElement {
            id: avatar
            objectName: "avatar"
            anchors.fill: parent
            anchors.margins: 3
            ellipseWidth: 16; ellipseHeight: 16
            visible: skin.host ? skin.host.avatarUrl !== "" : false
            url: skin.host ? skin.host.avatarUrl : ""
        }
    }
    BLabel {
        objectName: "messageLabel"
        x: 90; y: (parent.height - height) / 2 - 2
        width: skin.phone ? 262 : 290; height: 72
        wordWrap: true
        fit: true
        minimumFontSize: 11
        fontFamily: Theme.extraBold
        fontSize: 19
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.notificationMessage : ""
    }
    Box {
        x: skin.phone ? 362 : 392; y: (parent.height - height) / 2 - 2
        width: 84; height: 74
        radius: 10
        color: Qt.rgba(0, 0.1, 0.3, 0.35)
        InboxRewardArt {
            objectName: "rewardPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            width: 48; height: 48
            frame: skin.host ? skin.host.rewardAssetFrame : 0
        }
        OutlinedLabel {
            objectName: "rewardAmountLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: 76; height: 24
            fit: true
            fontSize: 20
            outlineWidth: 2
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            text: skin.host && skin.host.rewardAmount !== "" ? "\u00D7" + skin.host.rewardAmount : ""
        }
    }
    Column {
        x: skin.phone ? 456 : 490; y: skin.phone ? 4 : 8
        spacing: skin.phone ? 4 : 6
        visible: skin.host ? skin.host.showBothButtons : false
        LabelButton {
            objectName: "acceptAndSendBackButton"
            width: skin.buttonWidth; height: skin.buttonHeight
            buttonStyle: "primary"
            fontSize: skin.phone ? 17 : 16
            label: qsTranslate("friends", "inbox_accept_and_send_back")
            onUiClick: skin.host.acceptAndSendClick()
        }
        LabelButton {
            objectName: "acceptButton"
            width: skin.buttonWidth; height: skin.buttonHeight
            buttonStyle: "secondary"
            fontSize: skin.phone ? 17 : 16
            label: qsTranslate("friends", "inbox_accept")
            onUiClick: skin.host.acceptClick()
        }
    }
    LabelButton {
        objectName: "secondAcceptButton"
        x: skin.phone ? 456 : 490; y: (parent.height - height) / 2 - 2
        width: skin.buttonWidth; height: skin.buttonHeight + 4
        visible: skin.host ? !skin.host.showBothButtons : false
        buttonStyle: "primary"
        fontSize: skin.phone ? 19 : 17
        label: qsTranslate("friends", "inbox_accept")
        onUiClick: skin.host.acceptClick()
    }
}
