import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The feedback form: a title, the address field, the message area and the send button, on the
// popup panel with a soft inner sheet behind the fields.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    implicitWidth: 800
    implicitHeight: 500
    closeButtonY: 4

    PopupPanel {
        anchors.fill: parent
        autoDisplayClose: false
    }
    SurveyBackdrop {
        objectName: "feedbackBG"
        x: 18; y: 18
        width: parent.width - 36; height: parent.height - 36
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 60; y: 34
        width: parent.width - 120; height: 46
        fit: true
        fontFamily: "heavy"
        fontSize: 32
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("mobile", "apprater_feedback_title")
    }
    // The fields are drawn whole, each one plate: the popup is shown smaller on a phone, where a box
    // drawn in pieces shows a seam of the panel behind between its straight part and its corner.
    Rectangle {
        x: 60; y: 112
        width: parent.width - 120; height: 60
        radius: 12
        color: Theme.cardCream
        border.color: emailField.activeFocus ? Theme.gold : Theme.panelEdge
        border.width: Theme.edge
        TextInput {
            id: emailField
            objectName: "emailInput"
            anchors.fill: parent
            anchors.leftMargin: 18; anchors.rightMargin: 18
            verticalAlignment: TextInput.AlignVCenter
            font.family: Theme.extraBold
            font.weight: Theme.extraBoldWeight
            font.pixelSize: 24
            color: Theme.ink
            clip: true
            onTextChanged: if (skin.host) skin.host.onContentChange()
            onAccepted: skin.host.gotoMessageContent()
        }
    }
    Rectangle {
        x: 60; y: 190
        width: parent.width - 120; height: 200
        radius: 12
        color: Theme.cardCream
        border.color: messageField.activeFocus ? Theme.gold : Theme.panelEdge
        border.width: Theme.edge
        TextEdit {
            id: messageField
            objectName: "messageContent"
            anchors.fill: parent
            anchors.margins: 16
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font.family: Theme.bold
            font.weight: Theme.boldWeight
            font.pixelSize: 22
            color: Theme.ink
            clip: true
            onTextChanged: if (skin.host) skin.host.onContentChange()
        }
    }
    LabelButton {
        objectName: "sendButton"
        x: (parent.width - width) / 2; y: 412
        width: 220; height: 58
        buttonStyle: "primary"
        fontSize: 24
        label: qsTranslate("mobile", "apprater_feedback_send")
        onUiClick: skin.host.send()
    }
}
