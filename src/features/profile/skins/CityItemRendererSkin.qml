import QtQuick
import Caldmere

// The player's city tile.
CityTile {
    property var hostComponent
    host: hostComponent
}
