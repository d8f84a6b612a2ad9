import QtQuick
import Caldmere

// One friend of the invite and send-gift grids: the check box, the face and the name on a tile.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 170; implicitHeight: 66

    Box {
        objectName: "background"
        anchors.fill: parent
        radius: 12
        color: Theme.ink
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: view.host && view.host.checkFrame === 1 ? "#6FD14A" : "#3F6FC8" }
                GradientStop { position: 1.0; color: view.host && view.host.checkFrame === 1 ? "#2F8A1C" : "#1D3F94" }
            }
        }
    }
    // Frame 1 ticked, frame 2 empty.
    Box {
        objectName: "checkBox"
        x: 8; y: (parent.height - 26) / 2
        width: 26; height: 26
        radius: 6
        color: Theme.white
        border.color: Theme.ink
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: "✔"
            font.family: Theme.heavy
            font.pixelSize: 20
            color: "#2F8A1C"
            visible: view.host ? view.host.checkFrame === 1 : false
        }
    }
    Box {
        x: 40; y: 7
        width: 52; height: 52
        radius: 8
        color: "#DCE8FF"
        Text {
            anchors.centerIn: parent
            text: "\uD83D\uDE42"
            font.family: "Noto Color Emoji"
            font.pixelSize: 30
            visible: !avatar.visible
        }
        BitmapLoaderVisualElement {
            id: avatar
            objectName: "avatar"
            anchors.fill: parent
            ellipseWidth: 14; ellipseHeight: 14
            visible: view.host ? view.host.pictureUrl !== "" : false
            url: view.host ? view.host.pictureUrl : ""
        }
    }
    BLabel {
        objectName: "nameLabel"
        x: 98; y: 6
        width: parent.width - 104; height: parent.height - 12
        wordWrap: true
        fit: true
        minimumFontSize: 10
        fontFamily: Theme.extraBold
        fontSize: 15
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        text: view.host ? view.host.friendName : ""
    }
    UIButton {
        objectName: "tileButton"
        anchors.fill: parent
        onUiClick: view.host.click()
    }
}
