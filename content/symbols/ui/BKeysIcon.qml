import QtQuick
import Caldmere

// A golden key on a 58 by 58 square, tilted, to stand beside the coin and token icons.
Item {
    width: 58; height: 58
    StoreKeyArt {
        anchors.centerIn: parent
        width: 52; height: 26
        rotation: -35
    }
}
