import QtQuick
import Caldmere

// The chat beside the slot machine on a tablet: a window in the cabinet's red and gold with the
// room's lines on a cream card, the input and its send button. It moves out of the soft keyboard's
// way and goes back when the keyboard hides.
Item {
    id: skin
    property var hostComponent
    // In the cabinet's side column the input and its button stand one above the other.
    readonly property bool narrow: width < 180
    readonly property real footHeight: narrow ? 100 : 52
    implicitWidth: 220; implicitHeight: 300

    // Puts the chat back where it stood before the soft keyboard moved it.
    function explicitRequestReposition() { hostComponent.keyboardHidden() }

    Panel {
        objectName: "BChatWindow"
        anchors.fill: parent
        topColor: "#B3172F"
        bottomColor: "#5E0817"
        edgeColor: Theme.gold
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 8; y: 6
        width: parent.width - 16; height: 26
        fit: true
        fontFamily: "heavy"
        fontSize: 20
        outlineWidth: 2
        outlineColor: "#3A0A10"
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("game", "chat_skin_title")
    }
    // A light card under the lines, so that every name colour reads.
    Box {
        x: 6; y: 34
        width: parent.width - 12; height: parent.height - 34 - skin.footHeight
        radius: 8
        color: Theme.cardCream
        border.color: "#C9A64A"; border.width: 1
    }
    Flickable {
        id: scroller
        objectName: "chatScroller"
        x: 12; y: 38
        width: parent.width - 24; height: parent.height - 38 - skin.footHeight - 6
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
            fontSize: skin.narrow ? 12 : 13
            color: Theme.ink
        }
    }
    Box {
        x: skin.narrow ? 6 : 8
        y: parent.height - (skin.narrow ? 94 : 46)
        width: skin.narrow ? parent.width - 12 : parent.width - 16 - 64
        height: 38
        radius: 10
        color: Theme.cardCream
        border.color: input.activeFocus ? Theme.gold : "#C9A64A"
        border.width: 2
        TextInput {
            id: input
            objectName: "chatTextInput"
            anchors.fill: parent
            anchors.leftMargin: skin.narrow ? 4 : 8; anchors.rightMargin: skin.narrow ? 4 : 8
            verticalAlignment: TextInput.AlignVCenter
            font.family: Theme.bold
            font.weight: Theme.boldWeight
            // The hint and the words typed read at the size of the lines above them.
            font.pixelSize: skin.narrow ? 12 : 14
            // Unfocused it shows its start, so that a long placeholder reads from its first word.
            autoScroll: activeFocus
            // In the side column the hint is drawn on two lines by the label below.
            color: text !== skin.hostComponent.placeholderText ? Theme.ink : hint.visible ? "transparent" : "#8A93A8"
            clip: true
            maximumLength: 200
            // No auto-correction, no capitals by itself.
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onActiveFocusChanged: activeFocus ? skin.hostComponent.onFocusIn() : skin.hostComponent.onFocusOut()
        }
        // The column is too narrow for the hint on one line at the lines' size: it wraps instead.
        OutlinedLabel {
            id: hint
            objectName: "chatHint"
            visible: skin.narrow && !input.activeFocus && input.text === skin.hostComponent.placeholderText
            anchors.fill: parent
            anchors.leftMargin: 4; anchors.rightMargin: 4
            wordWrap: true
            fit: true
            fontFamily: "bold"
            fontSize: 12
            outlineWidth: 0
            color: "#8A93A8"
            verticalAlignment: Text.AlignVCenter
            text: input.text
        }
    }
    Item {
        x: skin.narrow ? 6 : parent.width - 8 - 60
        y: parent.height - 48
        width: skin.narrow ? parent.width - 12 : 60
        height: 42
        GlossButton { anchors.fill: parent; color: Theme.goGreen; radius: 10 }
        OutlinedLabel {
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
            objectName: "chatSendButton"
            anchors.fill: parent
            clickSound: "Button_Click_3"
        }
    }
}
