import QtQuick
import Caldmere

// A collections list: six city tiles in two rows of three, with the arrows to the pages before and
// after; an arrow shows only where there is a page to go to.
Item {
    id: pages
    property var host
    // The skin's Repeater of tiles goes into the grid.
    default property alias tiles: grid.data
    implicitWidth: 740; implicitHeight: 330

    Grid {
        id: grid
        objectName: "list"
        x: 50; y: 10
        columns: 3
        spacing: 20
    }
    LabelButton {
        objectName: "leftArrow"
        visible: pages.host ? !pages.host.isFirstPage : false
        x: 0; y: 135
        width: 40; height: 60
        buttonStyle: "secondary"
        fontSize: 30
        label: "\u2039"
        onUiClick: pages.host.openPage(pages.host.page - 1)
    }
    LabelButton {
        objectName: "rightArrow"
        visible: pages.host ? !pages.host.isLastPage : false
        x: parent.width - width; y: 135
        width: 40; height: 60
        buttonStyle: "secondary"
        fontSize: 30
        label: "\u203A"
        onUiClick: pages.host.openPage(pages.host.page + 1)
    }
}
