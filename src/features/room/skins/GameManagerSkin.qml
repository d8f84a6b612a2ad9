import QtQuick
import Caldmere

// The game area on a tablet: the lobby, the bingo room or the slot machine, each over its
// full-screen background. The room screen and its background are made the first time the room
// shows and stay while the lobby is shown; the slot machine likewise.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 860; implicitHeight: 700

    GameAreaBody {
        anchors.fill: parent
        hostComponent: skin.hostComponent
        designWidth: 860; designHeight: 700
        roomWidth: 950
    }

    states: [
        State { name: "lobby" },
        State { name: "game" },
        State { name: "classicSlotsGame" }
    ]
}
