import QtQuick
import Caldmere

// A friend's city tile: the player's tile, locked and counted for the friend.
CityTile {
    property var hostComponent
    host: hostComponent
}
