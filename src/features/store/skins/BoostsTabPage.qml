import QtQuick
import Caldmere

// The store's boosts tab, under the part name the store looks for.
BoostsTabComponent {
    objectName: "boostsTabComponent"
    visible: false
}
