import QtQuick
import Caldmere

// The chat of a slot room on a phone: a small window on the slot screen previews the newest lines
// beside a launch button; the button opens the whole chat as a panel over the application, which
// keeps the keyboard up while it is open. The history shows in one of the two at a time.
Item {
    id: skin
    property var hostComponent
    readonly property bool panelShown: hostComponent ? hostComponent.panelOpen : false
    // Grey message text on the light panel; the component puts it into each message span.
    readonly property string messageColor: " style=\"color:#666666\" "
    // Beside the cabinet the window is a column: the newest lines above, the launch button below.
    readonly property bool column: height > width
    implicitWidth: 190; implicitHeight: 64

    Panel {
        objectName: "BChatWindow"
        anchors.fill: parent
        radius: 10
        topColor: "#B3172F"
        bottomColor: "#5E0817"
        edgeColor: Theme.gold
    }
    Box {
        x: 6; y: 6
        width: skin.column ? parent.width - 12 : parent.width - 12 - 52
        height: skin.column ? parent.height - 12 - 58 : parent.height - 12
        radius: 6
        color: Theme.cardCream
        clip: true
        // An empty history asks for the first line.
        OutlinedLabel {
            objectName: "previewPlaceholder"
            visible: skin.hostComponent ? skin.hostComponent.currentTextFlow === "" : false
            anchors.fill: parent
            anchors.margins: 4
            wordWrap: true
            fit: true
            minimumFontSize: 8
            fontFamily: "extraBold"
            fontSize: 12
            outlineWidth: 0
            color: "#8A93A8"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("game", "chat_skin_click_here_to_chat")
        }
        // The preview always shows the newest lines.
        Flickable {
            anchors.fill: parent
            anchors.margins: 3
            interactive: false
            contentWidth: width
            contentHeight: preview.height
            contentY: Math.max(0, contentHeight - height)
            HtmlLabel {
                id: preview
                shownArea: Qt.rect(0, parent.parent.contentY, width, parent.parent.height) // qmllint disable type
                objectName: "altDisplayTextArea"
                width: parent.width
                height: implicitHeight
                fontSize: 11
                color: Theme.ink
                text: skin.hostComponent && !skin.panelShown ? skin.hostComponent.currentTextFlow : ""
            }
        }
    }
    Item {
        x: skin.column ? (parent.width - 46) / 2 : parent.width - 6 - 46
        y: skin.column ? parent.height - 6 - 50 : (parent.height - 46) / 2
        width: 46; height: 46
        GlossButton { anchors.fill: parent; color: Theme.blue; radius: width / 2 }
        Item {
            objectName: "chatIcon"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            width: parent.width * 0.56; height: width * 0.8
            Box {
                anchors.fill: parent
                anchors.bottomMargin: parent.height * 0.2
                radius: height * 0.4
                color: Theme.white
                border.color: Theme.ink; border.width: 1.5
            }
            Rectangle {
                x: parent.width * 0.2; y: parent.height * 0.62
                width: parent.width * 0.22; height: width
                rotation: 45
                color: Theme.white
                border.color: Theme.ink; border.width: 1.5
            }
        }
        UIButton {
            objectName: "chatLaunchButton"
            anchors.fill: parent
            clickSound: "Button_Click_3"
        }
    }

    Item {
        objectName: "fullscreenChat"
        width: 800; height: 480
        visible: false
        Rectangle {
            objectName: "background"
            anchors.fill: parent
            color: "#F3F6FC"
        }
        Rectangle {
            width: parent.width; height: 56
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#B3172F" }
                GradientStop { position: 1.0; color: "#5E0817" }
            }
            Rectangle { y: parent.height - 3; width: parent.width; height: 3; color: Theme.gold }
            OutlinedLabel {
                anchors.fill: parent
                anchors.leftMargin: 16; anchors.rightMargin: 70
                fontFamily: "heavy"
                fontSize: 26
                outlineWidth: 2
                outlineColor: "#3A0A10"
                color: Theme.gold
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("game", "chat_skin_title")
            }
            Item {
                x: parent.width - 52; y: 8
                width: 44; height: 40
                SymbolVisualElement { anchors.fill: parent; linkageName: "BSettingsX" }
                UIButton {
                    objectName: "closeButton"
                    anchors.fill: parent
                    clickSound: "Button_Click_3"
                }
            }
        }
        Flickable {
            id: scroller
            objectName: "chatScroller"
            x: 16; y: 64
            width: parent.width - 32; height: parent.height - 64 - 64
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
                fontSize: 18
                color: Theme.ink
                text: skin.hostComponent && skin.panelShown ? skin.hostComponent.currentTextFlow : ""
            }
            // A press on the history gives the input the focus.
            MouseArea {
                width: parent.width; height: Math.max(parent.height, area.height)
                onPressed: input.forceActiveFocus()
            }
        }
        Box {
            x: 16; y: parent.height - 56
            width: parent.width - 32 - 10 - sendPlace.width; height: 46
            radius: 12
            color: Theme.white
            border.color: input.activeFocus ? Theme.gold : Theme.panelEdge
            border.width: 2
            TextInput {
                id: input
                objectName: "chatTextInput"
                anchors.fill: parent
                anchors.leftMargin: 12; anchors.rightMargin: 12
                verticalAlignment: TextInput.AlignVCenter
                font.family: Theme.bold
                font.weight: Theme.boldWeight
                font.pixelSize: 20
                color: Theme.ink
                clip: true
                maximumLength: 200
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            }
        }
        // As wide as its word needs at its own size, so that a long word does not shrink below the
        // words typed beside it; the input gives up the width.
        Item {
            id: sendPlace
            x: parent.width - 16 - width; y: parent.height - 58
            width: Math.max(110, Math.ceil(sendLabel.implicitWidth) + 20); height: 50
            GlossButton { anchors.fill: parent; color: Theme.goGreen; radius: 12 }
            OutlinedLabel {
                id: sendLabel
                objectName: "chatSendLabel"
                anchors.fill: parent
                anchors.margins: 6
                fit: true
                fontFamily: "heavy"
                fontSize: 22
                outlineWidth: 2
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
}
