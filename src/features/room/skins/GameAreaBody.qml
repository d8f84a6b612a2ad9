import QtQuick
import Caldmere

// What both game area skins hold: the two backgrounds in their fixed-size frames, the lobby, the
// room's place and the slot machine's place. The host says which state shows.
Item {
    id: body
    property var hostComponent
    property int designWidth: 860
    property int designHeight: 700
    property int roomWidth: 950
    readonly property string shown: hostComponent ? hostComponent.skinState : "lobby"
    readonly property bool inRoom: shown === "game"
    clip: true

    // Behind the lobby: the evening sky of the travel postcard. The slot machine brings its own
    // cabinet on the GPU layer beneath, which shows only where this area is left clear.
    FixSizeContainer {
        objectName: "lobbyBackground"
        anchors.horizontalCenter: parent.horizontalCenter
        originalWidth: body.designWidth; originalHeight: body.designHeight
        width: fixedWidth; height: parent.height
        visible: body.shown === "lobby"
        content: Rectangle {
            width: body.designWidth; height: body.height
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3B1F7A" }
                GradientStop { position: 0.55; color: "#8E4FB8" }
                GradientStop { position: 1.0; color: Theme.ink }
            }
        }
    }

    // The room's city, made with the room.
    Loader {
        id: roomBackground
        anchors.horizontalCenter: parent.horizontalCenter
        width: body.roomWidth; height: parent.height
        active: body.hostComponent && body.hostComponent.gameShown
        visible: body.inRoom
        sourceComponent: FixSizeContainer {
            originalWidth: body.roomWidth; originalHeight: body.designHeight
            content: RoomBackdrop {
                objectName: "cityBackgroundGpu"
                width: body.roomWidth; height: roomBackground.height
                // The area clips the sides of a city wider than itself: the picture holds only the
                // middle that shows.
                shownArea: Qt.rect((body.roomWidth - body.width) / 2, 0, body.width, height)
            }
        }
        onLoaded: body.hostComponent.partAdded("cityBackgroundGpu")
    }

    LobbyComponent {
        objectName: "lobbyComponent"
        anchors.fill: parent
        visible: body.shown === "lobby"
    }

    // The bingo room view goes here, made by its own wiring the first time the room shows.
    Item {
        objectName: "gameArea"
        anchors.fill: parent
        visible: body.inRoom
    }

    // The classic slot machine's place.
    Item {
        objectName: "classicSlotsArea"
        anchors.fill: parent
        visible: body.shown === "classicSlotsGame"
    }
}
