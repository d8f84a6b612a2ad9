import QtQuick
import Caldmere

// One inbox message: the sender's face, the message, the reward with its amount, and accept, or
// accept and send back, or the single accept when no thank-you gift can go back.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 360; implicitHeight: 112

    SymbolVisualElement {
        objectName: "BFriendsInboxContainer"
        anchors.fill: parent
        linkageName: "BFriendsInboxContainer"
    }
    Rectangle {
        id: avatarFrame
        x: 10; y: 12
        width: 62; height: 62
        radius: 12
        color: Theme.white
        Rectangle {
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
        x: 82; y: 8
        width: 190; height: 56
        wordWrap: true
        fit: true
        minimumFontSize: 10
        fontFamily: Theme.extraBold
        fontSize: 15
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.notificationMessage : ""
    }
    InboxRewardArt {
        objectName: "rewardPicture"
        x: 284; y: 4
        width: 54; height: 54
        frame: skin.host ? skin.host.rewardAssetFrame : 0
    }
    OutlinedLabel {
        objectName: "rewardAmountLabel"
        x: 276; y: 56
        width: 74; height: 22
        fit: true
        fontSize: 18
        outlineWidth: 2
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: skin.host ? skin.host.rewardAmount : ""
    }
    Row {
        x: 82; y: 72
        spacing: 8
        visible: skin.host ? skin.host.showBothButtons : false
        LabelButton {
            objectName: "acceptAndSendBackButton"
            width: 150; height: 34
            buttonStyle: "primary"
            fontSize: 14
            label: qsTranslate("friends", "inbox_accept_and_send_back")
            onUiClick: skin.host.acceptAndSendClick()
        }
        LabelButton {
            objectName: "acceptButton"
            width: 110; height: 34
            buttonStyle: "secondary"
            fontSize: 14
            label: qsTranslate("friends", "inbox_accept")
            onUiClick: skin.host.acceptClick()
        }
    }
    LabelButton {
        objectName: "secondAcceptButton"
        x: 82; y: 72
        width: 150; height: 34
        visible: skin.host ? !skin.host.showBothButtons : false
        buttonStyle: "primary"
        fontSize: 14
        label: qsTranslate("friends", "inbox_accept")
        onUiClick: skin.host.acceptClick()
    }
}
