import QtQuick
import Caldmere

// The phone winner strip: the medals and the winners' faces while small; a tap widens it to show
// the names.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 94; implicitHeight: 200
    state: "small"

    // Until the first winner the small strip has nothing to show: it stays out of the way of the
    // buy buttons beside it.
    Panel {
        id: background
        objectName: "background"
        width: 94; height: parent.height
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
        x: 2; y: 6
        width: 90; height: parent.height - 12
        clip: true
        spacing: 2
        interactive: skin.state === "expanded"
        boundsBehavior: Flickable.StopAtBounds
        model: skin.hostComponent ? skin.hostComponent.winnerRows : null
        delegate: WinnerIRComponent {
            // The rows end inside the panel, which is a little narrower than the wide list.
            width: Math.min(ListView.view.width, background.width - 2 * list.x)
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
            PropertyChanges { target: list; width: 90 }
            PropertyChanges { target: background; width: 94 }
        },
        State {
            name: "expanded"
            when: skin.hostComponent && skin.hostComponent.expanded
            PropertyChanges { target: list; width: 176 }
            PropertyChanges { target: background; width: 176 }
        }
    ]
}
