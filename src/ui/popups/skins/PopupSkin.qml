import QtQuick
import Caldmere

// The generic dialog: a title, a body and the buttons of its kind. Each kind is a state.
Item {
    id: skin
    property var hostComponent
    readonly property string dialogTitle: hostComponent ? hostComponent.titleText : ""
    readonly property string dialogBody: hostComponent ? hostComponent.bodyText : ""
    implicitWidth: 520
    implicitHeight: 244

    PopupPanel {
        id: panel
        anchors.fill: parent
        title: skin.dialogTitle
        closeButton.visible: skin.hostComponent ? skin.hostComponent.showClose : true
    }

    Text {
        id: body
        objectName: "bodyLabel"
        x: 36
        y: panel.title !== "" ? 40 : 28
        width: parent.width - 72
        height: buttons.y - y - 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: 12
        text: skin.dialogBody
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.bold
        font.weight: Theme.boldWeight
        font.pixelSize: 22
    }

    Row {
        id: tokens
        objectName: "tokenGroup"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        spacing: 10
        Box {
            width: 44
            height: 44
            radius: 22
            border.color: "#A87A00"
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE07A" }
                GradientStop { position: 1.0; color: Theme.gold }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: skin.hostComponent ? skin.hostComponent.tokenCount : 0
            color: Theme.gold
            style: Text.Outline
            styleColor: Theme.ink
            font.family: Theme.heavy
            font.weight: Theme.heavyWeight
            font.pixelSize: 34
        }
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 72
        spacing: 24
        PopupButton {
            id: cancelButton
            objectName: "cancelButton"
            visible: false
            text: qsTranslate("popup", "popup_skin_cancel")
            topColor: Theme.blue
            bottomColor: Qt.darker(Theme.blue, 1.7)
        }
        PopupButton {
            id: submitButton
            objectName: "submitButton"
            visible: false
            text: skin.hostComponent && skin.hostComponent.submitLabel !== "" ? skin.hostComponent.submitLabel
                                                                               : qsTranslate("popup", "popup_skin_ok")
        }
        PopupButton {
            id: continueButton
            objectName: "continueButton"
            visible: false
            text: skin.hostComponent && skin.hostComponent.continueLabel !== ""
                  ? skin.hostComponent.continueLabel : qsTranslate("popup", "popup_skin_continue")
        }
        PopupButton {
            id: collectButton
            objectName: "collectButton"
            visible: false
            text: qsTranslate("popup", "popup_skin_collect")
        }
        PopupButton {
            id: facebookLikeButton
            objectName: "facebookLikeButton"
            visible: false
            text: qsTranslate("popup", "popup_skin_like")
            topColor: "#5B7FD6"
            bottomColor: "#2B4A9A"
        }
        PopupButton {
            id: getMoreButton
            objectName: "getMoreButton"
            visible: false
            text: qsTranslate("popup", "popup_skin_get_more")
            topColor: "#FFD75A"
            bottomColor: "#D98C00"
        }
        PopupButton {
            id: convertButton
            objectName: "convertButton"
            visible: false
            text: qsTranslate("popup", "popup_skin_convert")
        }
    }

    states: [
        State {
            name: "genericState"
            PropertyChanges { target: skin; implicitHeight: 182 }
            PropertyChanges { target: buttons; visible: false }
            PropertyChanges { target: body; height: skin.implicitHeight - body.y - 28 }
        },
        State {
            name: "genericSubmitState"
            PropertyChanges { target: submitButton; visible: true }
        },
        State {
            name: "genericSubmitCancelState"
            PropertyChanges { target: submitButton; visible: true }
            PropertyChanges { target: cancelButton; visible: true }
        },
        State {
            name: "genericContinueCancelState"
            PropertyChanges { target: continueButton; visible: true }
            PropertyChanges { target: cancelButton; visible: true }
        },
        State {
            name: "notEnoughTokensState"
            PropertyChanges { target: skin; implicitHeight: 290 }
            PropertyChanges { target: panel; title: qsTranslate("popup", "popup_skin_not_enough_tokens_title") }
            PropertyChanges { target: body; text: qsTranslate("popup", "popup_skin_not_enough_tokens_message") }
            PropertyChanges { target: getMoreButton; visible: true }
        },
        State {
            name: "convertState"
            PropertyChanges { target: panel; title: qsTranslate("popup", "popup_skin_convert_title") }
            PropertyChanges {
                target: body
                text: qsTranslate("popup", "popup_skin_convert_message")
                      .arg(qsTranslate("popup", "popup_skin_convert_tokens", "", skin.hostComponent.tokenCount))
                      .arg(qsTranslate("popup", "popup_skin_convert_coins", "", skin.hostComponent.coinCount))
            }
            PropertyChanges { target: cancelButton; visible: true }
            PropertyChanges { target: convertButton; visible: true }
        },
        State {
            name: "likeState"
            PropertyChanges { target: body; text: qsTranslate("popup", "popup_skin_like_message") }
            PropertyChanges { target: facebookLikeButton; visible: true }
        },
        State {
            name: "congratulationsState"
            PropertyChanges { target: panel; title: qsTranslate("popup", "popup_skin_congratulations_title") }
            PropertyChanges {
                target: body
                y: 124
                text: qsTranslate("popup", "popup_skin_congratulations_tokens", "", skin.hostComponent.tokenCount)
            }
            PropertyChanges { target: tokens; visible: true }
            PropertyChanges { target: collectButton; visible: true }
        },
        State {
            name: "winningPatternsState"
            PropertyChanges { target: skin; implicitHeight: 300 }
            PropertyChanges { target: panel; title: qsTranslate("popup", "popup_skin_winning_patterns_title") }
            PropertyChanges { target: continueButton; visible: true }
        },
        State {
            name: "winningState"
            PropertyChanges { target: collectButton; visible: true }
        }
    ]
}
