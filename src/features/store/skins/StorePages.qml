import QtQuick
import Caldmere

// The store's tab pages, stacked: the store shows the selected one and hides the others.
Item {
    id: pages
    property var store
    Repeater {
        model: pages.store ? pages.store.tabRows : []
        Loader {
            width: pages.width; height: pages.height
            source: modelData.page
        }
    }
}
