import QtQuick
import Caldmere

// The lobby tabs. On a tablet three tiles in a row on a panel; on a phone a column at the right
// edge: the normal tab at the top, the slots tab below it and the specialty tab under that, the two
// bingo tabs a little wider for Ciudades. The current lobby's tab shows too, lit and unpressable.
Item {
    id: skin
    property var hostComponent
    readonly property bool phone: hostComponent.isPhone
    state: phone ? "phone" : "normal"

    Item {
        id: tabs
        objectName: "lobbySelectorGroup"
        anchors.fill: parent

        Box {
            objectName: "lobbySelectPanel"
            visible: !skin.phone
            x: -8; y: -6
            width: parent.width + 16
            height: parent.height + 12
            radius: Theme.radius
            color: "#990A1A4A"
            border.color: Theme.panelEdge
            border.width: 2
        }

        LobbyTab {
            id: normalTab
            buttonName: "normalLobbyButton"
            labelName: "normalLobbyLabel"
            caption: qsTranslate("lobby", "lobby_selector_normal")
            compact: skin.phone
            x: skin.phone ? 160 - width : 0
            y: 0
            width: skin.phone ? 72 : 84
            height: skin.phone ? 88 : 96
            onPressed: hostComponent.onNormalLobbyButtonClick()
            // A globe: the sea with two continents.
            Box {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height); height: width; radius: width / 2
                color: "#2E7DE0"; border.color: Theme.ink; border.width: 2
                Box { x: parent.width * 0.18; y: parent.height * 0.2; width: parent.width * 0.34; height: parent.height * 0.4; radius: width / 2; color: Theme.goGreen; rotation: 20 }
                Box { x: parent.width * 0.55; y: parent.height * 0.5; width: parent.width * 0.26; height: parent.height * 0.3; radius: width / 2; color: Theme.goGreen; rotation: -30 }
            }
        }
        LobbyTab {
            id: specialTab
            buttonName: "specialtyLobbyButton"
            labelName: "specialtyLobbyLabel"
            caption: qsTranslate("lobby", "lobby_selector_special")
            compact: skin.phone
            x: skin.phone ? 160 - width : 94
            y: skin.phone ? 192 : 0
            width: skin.phone ? 72 : 84
            height: skin.phone ? 88 : 96
            onPressed: hostComponent.onSpecialityLobbyButtonClick()
            // A star in a burst.
            KitShape {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 1.1; height: width
                kind: KitShape.Star
                color: "#FF5AC8"
                glowColor: Qt.rgba(1, 1, 1, 0.5)
            }
        }
        LobbyTab {
            id: slotsTab
            buttonName: "classicSlotsLobbyButton"
            labelName: "classicSlotsLobbyLabel"
            caption: qsTranslate("lobby", "lobby_selector_slots")
            compact: skin.phone
            x: skin.phone ? 160 - width : 188
            y: skin.phone ? 96 : 0
            onPressed: hostComponent.onClassicSlotsLobbyButtonClick()
            width: skin.phone ? 64 : 84
            height: skin.phone ? 88 : 96
            // A little cabinet with three sevens.
            Box {
                anchors.centerIn: parent
                width: parent.width * 0.9; height: parent.height * 0.95; radius: 6
                color: "#F32948"; border.color: Theme.ink; border.width: 2
                Box {
                    anchors.centerIn: parent
                    width: parent.width - 10; height: parent.height * 0.5; radius: 3
                    color: Theme.cardCream
                    Row {
                        anchors.centerIn: parent
                        spacing: 1
                        Repeater {
                            model: 3
                            OutlinedLabel {
                                width: 12; height: 18
                                fontFamily: "heavy"; fontSize: 14
                                color: "#F32948"; outlineWidth: 0
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: "7"
                            }
                        }
                    }
                }
            }
        }
    }

    states: [
        State { name: "normal" },
        State { name: "phone" }
    ]
}
