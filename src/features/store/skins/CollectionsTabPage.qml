import QtQuick
import Caldmere

// The store's collections tab: the player's city collections, under the part name the store looks
// for, drawn at the profile tab's size and shrunk to fit the page (phones have the shorter one). A
// city picked here opens its postcard in the profile's tab as well.
Item {
    id: page
    CollectionsTabComponent {
        objectName: "storeCollectionsTabComponent"
        readonly property real fit: Math.min(1, page.width / 772, page.height / 480)
        visible: false
        x: (page.width - 772 * fit) / 2; y: (page.height - 480 * fit) / 2
        width: 772; height: 480
        scale: fit
        transformOrigin: Item.TopLeft
    }
}
