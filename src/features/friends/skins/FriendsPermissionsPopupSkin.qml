import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The friends permission was refused: friends' faces, why the game asks, and ask again or give
// up. The frame shows no corner close cross; the second button gives up.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 520; implicitHeight: 360

    PopupPanel {
        anchors.fill: parent
        title: qsTranslate("friends", "permission_title")
        autoDisplayClose: false
    }
    SymbolVisualElement {
        objectName: "friendsPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: 220; height: 96
        linkageName: "BFriendsPermissions"
    }
    SymbolVisualElement {
        objectName: "lockPicture"
        x: parent.width / 2 + 72; y: 104
        width: 40; height: 40
        linkageName: "BLockIcon"
    }
    GlowLabel {
        objectName: "headerLabel"
        x: 30; y: 156
        width: parent.width - 60; height: 32
        fit: true
        fontFamily: Theme.heavy
        fontSize: 24
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("friends", "permission_header")
    }
    BLabel {
        objectName: "bodyLabel"
        x: 36; y: 192
        width: parent.width - 72; height: 54
        wordWrap: true
        fit: true
        minimumFontSize: 11
        fontFamily: Theme.extraBold
        fontSize: 16
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("friends", "permission_body")
    }
    BLabel {
        objectName: "noteLabel"
        x: 36; y: 248
        width: parent.width - 72; height: 22
        fit: true
        minimumFontSize: 10
        fontFamily: Theme.bold
        fontSize: 13
        color: "#8FA9E0"
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("friends", "permission_note")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 72
        spacing: 16
        LabelButton {
            objectName: "okButton"
            width: 200; height: 48
            buttonStyle: "primary"
            fontSize: 19
            label: qsTranslate("friends", "permission_ask_again")
            onUiClick: skin.hostComponent.okButtonClick()
        }
        LabelButton {
            objectName: "noThanksButton"
            width: 160; height: 48
            buttonStyle: "secondary"
            fontSize: 19
            label: qsTranslate("friends", "permission_give_up")
            onUiClick: skin.hostComponent.noThanksClick()
        }
    }
}
