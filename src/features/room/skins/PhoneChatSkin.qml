import QtQuick
import Caldmere

// The phone chat: a launcher on the room; the panel opens over the whole application.
Item {
    id: skin
    property var hostComponent
    // Grey message text on the light card; the component puts it into each message span.
    readonly property string messageColor: " style=\"color:#666666\" "
    implicitWidth: 56; implicitHeight: 56

    Item {
        anchors.fill: parent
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
            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -parent.height * 0.1
                spacing: 3
                Repeater {
                    model: 3
                    Box { width: 5; height: 5; radius: 2.5; color: Theme.ink }
                }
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
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
        }
        // A light card under the lines, so that every name colour and the grey messages read.
        Box {
            x: 8; y: 60
            width: parent.width - 16; height: parent.height - 60 - 66
            radius: 10
            color: Theme.cardCream
            border.color: Theme.panelEdge; border.width: 1
        }
        Rectangle {
            width: parent.width; height: 56
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
            OutlinedLabel {
                anchors.fill: parent
                anchors.leftMargin: 16; anchors.rightMargin: 70
                fontFamily: "heavy"
                fontSize: 26
                outlineWidth: 2
                outlineColor: Theme.ink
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
            }
            MouseArea {
                width: parent.width; height: Math.max(parent.height, area.height)
                onPressed: input.forceActiveFocus()
            }
        }
        Box {
            x: 16; y: parent.height - 56
            width: parent.width - 32 - 10 - sendPlace.width; height: 46
            radius: 12
            color: Theme.cardCream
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
        // As wide as its word needs at its own size; the input gives up the width.
        Item {
            id: sendPlace
            x: parent.width - 16 - width; y: parent.height - 58
            width: Math.max(110, Math.ceil(sendLabel.implicitWidth) + 16); height: 50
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
