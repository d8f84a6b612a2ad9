import QtQuick
import Caldmere

// The guest registration popup on phones: the same popup, its touch targets large enough for a thumb.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 600
    implicitHeight: 459

    // The popup is nearly as high as the screen: the panel and its steps start lower inside it,
    // so that the title ribbon above the panel keeps clear of the screen's top edge.
    readonly property int ribbonRoom: 24

    PopupPanel {
        anchors.fill: parent
        anchors.topMargin: skin.ribbonRoom
        title: qsTranslate("mobile", "register_guest_title")
    }

    Item {
        objectName: "loginControlSet"
        anchors.fill: parent
        anchors.topMargin: skin.ribbonRoom
        visible: skin.hostComponent ? skin.hostComponent.step === "name" : true

        DropShadowLabel {
            objectName: "userPromptLabel"
            x: 40; y: 46; width: parent.width - 80; height: 40
            fontFamily: "MikadoBlack"
            fontSize: 26
            fit: true
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("mobile", "register_guest_prompt")
        }

        Box {
            x: 100; y: 100; width: 400; height: 56
            radius: 12
            color: Theme.cardCream
            border.color: nameField.activeFocus ? Theme.gold : Theme.panelEdge
            border.width: Theme.edge
            TextInput {
                id: nameField
                objectName: "userName"
                anchors.fill: parent
                anchors.leftMargin: 16; anchors.rightMargin: 16
                verticalAlignment: TextInput.AlignVCenter
                font.family: Theme.extraBold
                font.weight: Theme.extraBoldWeight
                font.pixelSize: 26
                color: Theme.ink
                clip: true
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            }
            // What to type, while nothing is typed.
            OutlinedLabel {
                objectName: "userNameHint"
                anchors.fill: parent
                anchors.leftMargin: 16; anchors.rightMargin: 16
                visible: nameField.text === ""
                fit: true
                minimumFontSize: 12
                fontFamily: "extraBold"
                fontSize: 20
                outlineWidth: 0
                color: "#8C93A8"
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("mobile", "register_guest_name_hint")
            }
        }
        Text {
            id: nameError
            objectName: "userNameError"
            x: 100; y: 160; width: 400; height: 22
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "#FFB3BD"
            font.family: Theme.bold
            font.weight: Theme.boldWeight
            font.pixelSize: 17
        }
        // With a refusal, what a name may hold.
        OutlinedLabel {
            objectName: "userNameRule"
            x: 40; y: 183; width: parent.width - 80; height: 20
            visible: nameError.text !== ""
            fit: true
            minimumFontSize: 12
            fontFamily: "bold"
            fontSize: 15
            outlineWidth: 0
            color: "#DCE5FF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("mobile", "register_guest_name_rule")
        }

        Item {
            objectName: "listContainer"
            x: 24; y: 208; width: parent.width - 48; height: 120

            Box {
                anchors.fill: parent
                radius: 16
                color: "#0A1A4A"
                border.color: Qt.darker(Theme.panelEdge, 1.4)
                border.width: 2
            }
            // The two arrows only show that the strip scrolls.
            Repeater {
                model: [0, 1]
                Item {
                    objectName: "BSelectArrowLeft"
                    x: modelData === 0 ? 4 : parent.width - 4 - width
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26; height: 52
                    Rectangle {
                        anchors.centerIn: parent
                        width: 36; height: 36
                        rotation: modelData === 0 ? 45 : -135
                        color: "transparent"
                        border.color: Theme.gold
                        border.width: 6
                        Rectangle { width: 36; height: 36; color: "#0A1A4A"; x: 8; y: -8 }
                    }
                }
            }
            ListView {
                id: avatarList
                objectName: "avatarList"
                x: 34; y: 8; width: parent.width - 68; height: parent.height - 16
                orientation: ListView.Horizontal
                clip: true
                spacing: 6
                model: skin.hostComponent ? skin.hostComponent.avatarListItems : []
                highlightMoveDuration: 150
                delegate: MouseArea {
                    width: 98; height: 104
                    onClicked: avatarList.currentIndex = index
                    Box {
                        anchors.centerIn: parent
                        width: 96; height: 96; radius: 48
                        color: "transparent"
                        border.color: Theme.gold
                        border.width: 5
                        visible: avatarList.currentIndex === index
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 84; height: 84
                        source: modelData.avatar
                        smooth: true
                        mipmap: true
                        sourceSize: Qt.size(128, 128)
                    }
                }
            }
        }

        MouseArea {
            id: loginButton
            objectName: "loginButton"
            x: (parent.width - width) / 2; y: 344; width: 260; height: 68
            GlossButton {
                anchors.fill: parent
                color: Theme.goGreen
                pressed: loginButton.pressed
            }
            DropShadowLabel {
                anchors.fill: parent
                anchors.margins: 10
                anchors.bottomMargin: 16
                fontFamily: "MikadoBlack"
                fontSize: 30
                fit: true
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("mobile", "register_guest_login")
            }
        }
    }

    GuestAgeStep {
        hostComponent: skin.hostComponent
        anchors.topMargin: skin.ribbonRoom
    }
}
