import QtQuick
import Caldmere

// The welcome dialog with a login button: the welcome dialog's ground, the five balls of the logo,
// the greeting, the Facebook prompt and the one button, which the view that shows it takes as
// its login button.
Clip {
    id: dialog
    width: 600; height: 459
    totalFrames: 1

    SymbolVisualElement {
        anchors.fill: parent
        linkageName: "BWelcomeDialog"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58; spacing: 10
        Repeater {
            model: ["B", "I", "N", "G", "O"]
            Ball {
                width: 64; height: 64
                tone: Theme.columns[index]
                OutlinedLabel {
                    anchors.centerIn: parent
                    width: 40; height: 40
                    text: modelData
                    fontFamily: "heavy"
                    fontSize: 26
                    outlineWidth: 0
                    color: Theme.columns[index]
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    OutlinedLabel {
        x: 30; y: 148
        width: parent.width - 60; height: 52
        fit: true
        fontFamily: "heavy"
        fontSize: 34
        outlineWidth: 3
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("popups", "welcome_title")
    }
    BLabel {
        x: 60; y: 216
        width: parent.width - 120; height: 76
        fit: true
        wordWrap: true
        fontFamily: "extraBold"
        fontSize: 24
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("mobile", "login_facebook_prompt_label")
    }
    MouseArea {
        objectName: "loginButton"
        x: 120; y: 330; width: 360; height: 76
        GlossButton {
            anchors.fill: parent
            color: "#3B5FC0"
            pressed: parent.pressed
        }
        Box {
            x: 16; y: 14; width: 44; height: 44; radius: 9
            color: Theme.white
            OutlinedLabel {
                anchors.fill: parent
                text: "f"
                fontFamily: "heavy"
                fontSize: 36
                outlineWidth: 0
                color: "#3B5FC0"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        OutlinedLabel {
            x: 72; y: 8
            width: parent.width - 86; height: parent.height - 22
            fit: true
            fontFamily: "heavy"
            fontSize: 26
            outlineWidth: 2
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("mobile", "login_facebook_button_label")
        }
    }
}
