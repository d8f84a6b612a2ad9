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
    // The arrows: a slim face with its chevron, the button over it (a label button would not be
    // this narrow and would cover the tiles).
    Item {
        visible: pages.host ? !pages.host.isFirstPage : false
        x: 2; y: 130
        width: 42; height: 70
        GlossButton { anchors.fill: parent; color: Theme.blue }
        OutlinedLabel {
            anchors.fill: parent
            anchors.bottomMargin: 6
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            fontSize: 34; outlineWidth: 2
            text: "\u2039"
        }
        UIButton {
            objectName: "leftArrow"
            anchors.fill: parent
            onUiClick: pages.host.openPage(pages.host.page - 1)
        }
    }
    Item {
        visible: pages.host ? !pages.host.isLastPage : false
        x: parent.width - width - 2; y: 130
        width: 42; height: 70
        GlossButton { anchors.fill: parent; color: Theme.blue }
        OutlinedLabel {
            anchors.fill: parent
            anchors.bottomMargin: 6
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            fontSize: 34; outlineWidth: 2
            text: "\u203A"
        }
        UIButton {
            objectName: "rightArrow"
            anchors.fill: parent
            onUiClick: pages.host.openPage(pages.host.page + 1)
        }
    }
}
