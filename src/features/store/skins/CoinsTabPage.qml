import QtQuick
import Caldmere

// The store's coins tab, under the part name the store looks for.
CoinsTabComponent {
    objectName: "coinsTabComponent"
    visible: false
}
