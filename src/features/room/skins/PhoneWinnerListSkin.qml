import QtQuick
import Caldmere

// The phone winner strip: each winner's medal, place, face and name, as wide as the status panel
// above it while small, a long name ending in "…"; a tap widens it leftwards over the cards, so
// that the names read whole, and lets it scroll.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 190; implicitHeight: 200
    state: "small"

    // Until the first winner the small strip has nothing to show: it stays out of the way of the
    // buy buttons beside it.
    Panel {
        id: background
        objectName: "background"
        width: skin.width; height: parent.height
        radius: 12
        visible: list.count > 0 || skin.state === "expanded"
    }
    // The strip is one surface: a press on it, between or below the rows, goes no further.
    MouseArea {
        anchors.fill: background
    }
    ListView {
        id: list
        objectName: "winnerList"
        x: background.x + 2; y: 6
        width: background.width - 4; height: parent.height - 12
        clip: true
        spacing: 2
        interactive: skin.state === "expanded"
        boundsBehavior: Flickable.StopAtBounds
        model: skin.hostComponent ? skin.hostComponent.winnerRows : null
        delegate: WinnerIRComponent {
            width: ListView.view.width
            height: 36
            itemIndex: index
            data: model.winner
        }
    }
    MouseArea {
        objectName: "winnerStripTap"
        anchors.fill: list
        enabled: skin.state === "small"
        onClicked: skin.hostComponent.expand()
    }

    states: [
        State {
            name: "small"
            when: !skin.hostComponent || !skin.hostComponent.expanded
            PropertyChanges { target: background; x: 0; width: skin.width }
        },
        State {
            name: "expanded"
            when: skin.hostComponent && skin.hostComponent.expanded
            PropertyChanges { target: background; x: skin.width - 260; width: 260 }
        }
    ]
}
