import QtQuick
import Caldmere

// The store's power-ups tab, under the part name the store looks for.
PowerupsTabComponent {
    objectName: "powerUpTabComponent"
    visible: false
}
