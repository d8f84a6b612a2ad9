import QtQuick
import Caldmere

// The slot machines of one page, three side by side, with the page arrows at either end; an
// arrow is offered only where there is a page to turn to.
Item {
    id: skin
    property var hostComponent

    Item {
        id: leftGroup
        x: 0
        width: 64
        height: parent.height
        visible: !hostComponent.isFirstPage
        GlossButton { y: parent.height / 2 - 42; width: 64; height: 84; color: Theme.gold }
        OutlinedLabel {
            y: parent.height / 2 - 46; width: 64; height: 84
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            fontFamily: "heavy"; fontSize: 40; color: Theme.ink; outlineWidth: 0
            text: "‹"
        }
        UIButton {
            objectName: "leftArrow"
            y: parent.height / 2 - 42; width: 64; height: 84
            enabled: !hostComponent.isFirstPage
        }
    }

    Row {
        objectName: "dataGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        // Wider apart on a phone, whose list spreads them over the room beside the tabs.
        spacing: hostComponent.isPhone ? 48 : 24
        ClassicSlotsGameIRComponent { objectName: "item0"; width: 200; height: 300; visible: hostComponent.itemCount > 0 }
        ClassicSlotsGameIRComponent { objectName: "item1"; width: 200; height: 300; visible: hostComponent.itemCount > 1 }
        ClassicSlotsGameIRComponent { objectName: "item2"; width: 200; height: 300; visible: hostComponent.itemCount > 2 }
    }

    Item {
        id: rightGroup
        x: parent.width - 64
        width: 64
        height: parent.height
        visible: !hostComponent.isLastPage
        GlossButton { y: parent.height / 2 - 42; width: 64; height: 84; color: Theme.gold }
        OutlinedLabel {
            y: parent.height / 2 - 46; width: 64; height: 84
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            fontFamily: "heavy"; fontSize: 40; color: Theme.ink; outlineWidth: 0
            text: "›"
        }
        UIButton {
            objectName: "rightArrow"
            y: parent.height / 2 - 42; width: 64; height: 84
            enabled: !hostComponent.isLastPage
        }
    }
}
