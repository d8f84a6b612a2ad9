import QtQuick
import Caldmere

// The tablet chat window: the room's lines over an input and its send button.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 220; implicitHeight: 260

    // Puts the chat back where it stood before the soft keyboard moved it.
    function explicitRequestReposition() { hostComponent.keyboardHidden() }

    Panel {
        objectName: "BChatWindow"
        anchors.fill: parent
    }
    OutlinedLabel {
        objectName: "chatTitle"
        x: 8; y: 6
        width: parent.width - 16; height: 26
        fit: true
        fontFamily: "heavy"
        fontSize: 20
        outlineWidth: 2
        outlineColor: Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("game", "chat_skin_title")
    }
    // A light card under the lines, so that every name colour reads.
    Box {
        x: 6; y: 32
        width: parent.width - 12; height: parent.height - 32 - 50
        radius: 8
        color: Theme.cardCream
        border.color: Theme.panelEdge; border.width: 1
    }
    // Before anyone writes: a quiet line on the card, gone with the first line.
    OutlinedLabel {
        objectName: "chatEmpty"
        x: 16; y: 40
        width: parent.width - 32; height: 44
        visible: skin.hostComponent ? !skin.hostComponent.hasLines : true
        fit: true
        wordWrap: true
        fontFamily: "bold"
        fontSize: 16
        outlineWidth: 0
        color: "#8A93A8"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("game", "chat_skin_empty")
    }
    Flickable {
        id: scroller
        objectName: "chatScroller"
        x: 12; y: 36
        width: parent.width - 24; height: parent.height - 36 - 56
        clip: true
        contentWidth: width
        contentHeight: area.height
        boundsBehavior: Flickable.StopAtBounds
        HtmlLabel {
            id: area
            objectName: "chatTextArea"
            // The history is long and the view short: only the lines in view are painted.
            shownArea: Qt.rect(0, scroller.contentY, width, scroller.height)
            width: parent.width
            height: implicitHeight
            fontSize: 15
            color: Theme.ink
        }
    }
    Box {
        x: 8; y: parent.height - 44
        width: parent.width - 16 - 4 - sendPlace.width; height: 36
        radius: 10
        color: Theme.cardCream
        border.color: input.activeFocus ? Theme.gold : Theme.panelEdge
        border.width: 2
        TextInput {
            id: input
            objectName: "chatTextInput"
            anchors.fill: parent
            anchors.leftMargin: 8; anchors.rightMargin: 8
            verticalAlignment: TextInput.AlignVCenter
            font.family: Theme.bold
            font.weight: Theme.boldWeight
            font.pixelSize: 15
            color: text === skin.hostComponent.placeholderText ? "#8A93A8" : Theme.ink
            // Unfocused it shows its start, so that an invitation longer than the field reads from its
            // first word.
            autoScroll: activeFocus
            clip: true
            maximumLength: 200
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onActiveFocusChanged: activeFocus ? skin.hostComponent.onFocusIn() : skin.hostComponent.onFocusOut()
        }
    }
    // As wide as its word needs at its own size, so that a long word does not shrink below the
    // chat's lines; the input gives up the width.
    Item {
        id: sendPlace
        x: parent.width - 8 - width; y: parent.height - 46
        width: Math.max(60, Math.ceil(sendLabel.implicitWidth) + 14); height: 40
        GlossButton { anchors.fill: parent; color: Theme.goGreen; radius: 10 }
        OutlinedLabel {
            id: sendLabel
            objectName: "chatSendLabel"
            anchors.fill: parent
            anchors.margins: 4
            fit: true
            fontFamily: "heavy"
            fontSize: 16
            outlineWidth: 1.5
            outlineColor: "#1E5B10"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("game", "chat_skin_send")
        }
        UIButton {
            id: send
            objectName: "chatSendButton"
            anchors.fill: parent
            clickSound: "Button_Click_3"
        }
    }
}
