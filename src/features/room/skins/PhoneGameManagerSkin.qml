import QtQuick
import Caldmere

// The game area on a phone: the lobby, the bingo room or the slot machine, each over its
// full-screen background. The room screen and its background are made the first time the room
// shows and stay while the lobby is shown; the slot machine likewise.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 800; implicitHeight: 480

    GameAreaBody {
        anchors.fill: parent
        hostComponent: skin.hostComponent
        designWidth: 800; designHeight: 480
        roomWidth: 800
    }

    states: [
        State { name: "lobby" },
        State { name: "game" },
        State { name: "classicSlotsGame" }
    ]
}
