import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The e-mail link: a heading and the description beside an envelope, the address field with its
// send button and a note under it; once the server took the address, the thanks with the envelope
// sealed and a glint beside it.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    readonly property bool done: state === "successEmailUpdate"
    implicitWidth: 780
    implicitHeight: 295
    closeButtonY: 4
    states: [
        State { name: "enterEmail" },
        State { name: "successEmailUpdate" }
    ]

    PopupPanel {
        objectName: "background"
        anchors.fill: parent
        autoDisplayClose: false
    }

    LinkEmailEnvelope {
        objectName: "envelope"
        x: 40; y: 44
        width: 130; height: 92
        sealed: false
        visible: !skin.done
    }

    OutlinedLabel {
        objectName: "titleLabel"
        x: 196; y: 26
        width: parent.width - 236; height: 44
        fit: true
        fontFamily: "heavy"
        fontSize: 32
        outlineWidth: 3
        color: Theme.gold
        text: skin.done ? qsTranslate("popup", "link_email_popup_title_thx")
                        : qsTranslate("popup", "link_email_popup_title")
    }
    BLabel {
        objectName: "descriptionLabel"
        x: 196; y: 74
        width: parent.width - 236; height: 70
        fit: true
        wordWrap: true
        minimumFontSize: 12
        fontFamily: "extraBold"
        fontSize: 21
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? (skin.done ? skin.host.successEmailUpdateText : skin.host.enterEmailText) : ""
    }

    Item {
        objectName: "entryGroup"
        x: 40; y: 162
        width: parent.width - 80; height: 110
        visible: !skin.done

        Box {
            width: parent.width - 190; height: 60
            radius: 12
            color: Theme.cardCream
            border.color: emailField.activeFocus ? Theme.gold : Theme.panelEdge
            border.width: Theme.edge
            TextInput {
                id: emailField
                objectName: "emailTextInput"
                anchors.fill: parent
                anchors.leftMargin: 18; anchors.rightMargin: 18
                verticalAlignment: TextInput.AlignVCenter
                font.family: Theme.extraBold
                font.weight: Theme.extraBoldWeight
                font.pixelSize: 26
                color: Theme.ink
                clip: true
                onTextEdited: skin.host.validateEmail()
            }
        }
        LabelButton {
            objectName: "actionButton"
            x: parent.width - width; y: 2
            width: 170; height: 56
            buttonStyle: "primary"
            fontSize: 24
            label: qsTranslate("popup", "link_email_popup_send")
            onUiClick: skin.host.confirmEmailUpdate()
        }
        BLabel {
            objectName: "hintLabel"
            y: 70
            width: parent.width; height: 28
            fit: true
            minimumFontSize: 11
            fontFamily: "bold"
            fontSize: 17
            color: Theme.panelEdge
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("popup", "link_email_popup_hint")
        }
    }

    LinkEmailEnvelope {
        objectName: "successEnvelope"
        x: (parent.width - width) / 2; y: 160
        width: 150; height: 104
        sealed: true
        visible: skin.done
    }
    Sparkle {
        objectName: "successSparkle"
        x: parent.width / 2 + 70; y: 150
        width: 44; height: 44
        visible: skin.done
    }
}
