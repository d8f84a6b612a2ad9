import QtQuick
import Caldmere

// The store's keys tab, under the part name the store looks for.
KeysTabComponent {
    objectName: "keysTabComponent"
    visible: false
}
