import QtQuick
import Caldmere

// The name search of the friend pickers: starts with a hint that a tap empties, and tells the
// popup of every change of its text. A touch beside it while it has the focus lets the
// keyboard go.
Box {
    id: field
    property var popup
    readonly property string hint: qsTranslate("popup", "invite_friends_popup_skin_type_here")
    radius: 12
    color: Theme.white
    border.color: input.activeFocus ? Theme.gold : Theme.panelEdge
    border.width: 2

    Text {
        anchors.left: parent.left; anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: "\uD83D\uDD0D"
        font.family: "Noto Color Emoji"
        font.pixelSize: 18
    }
    TextInput {
        id: input
        objectName: "searchInput"
        anchors.fill: parent
        anchors.leftMargin: 38; anchors.rightMargin: 10
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.bold
        font.weight: Theme.boldWeight
        font.pixelSize: 18
        color: text === field.hint ? "#7C8AA8" : Theme.ink
        clip: true
        maximumLength: 60
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        text: field.hint
        onTextEdited: field.popup.onSearchInputChange(text)
    }
    MouseArea {
        anchors.fill: parent
        enabled: input.text === field.hint
        onPressed: {
            input.text = ""
            input.forceActiveFocus()
        }
    }
}
