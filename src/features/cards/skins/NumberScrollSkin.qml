import QtQuick
import Caldmere

// The strip of called numbers: a dark tray with a light edge, and the window through which the
// row of balls slides to the right. The component moves `target` and the balls in it.
Item {
    id: skin
    property var hostComponent
    readonly property bool phone: hostComponent ? hostComponent.isPhone : false
    readonly property real margin: hostComponent ? hostComponent.getHorizontalMargin() : 30
    readonly property real ballHeight: phone ? 56 : 52
    implicitWidth: (hostComponent ? hostComponent.getSkinWidth() : 480) + 2 * margin
    implicitHeight: ballHeight + 12
    // Shown, never pressed: the balls stay out of the search for what a press reaches.
    enabled: false
    state: "normal"
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]

    Box {
        objectName: "background"
        anchors.fill: parent
        radius: height / 2
        color: Theme.panelEdge
        Box {
            anchors.fill: parent
            anchors.margins: Theme.edge
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelBottom }
                GradientStop { position: 1.0; color: Theme.panelTop }
            }
        }
        Box {
            x: parent.height / 2; y: Theme.edge + 1
            width: parent.width - parent.height; height: parent.height * 0.22
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.10)
        }
    }

    Item {
        objectName: "ballmask"
        x: skin.margin
        y: (skin.height - skin.ballHeight) / 2
        // The eight places, or as many as a narrower strip leaves room for.
        width: skin.width - 2 * skin.margin
        height: skin.ballHeight
        clip: true
        // Ball places are counted from the mask's offset, so that the eight places fill the window
        // and the newest ball starts just outside it.
        Item {
            x: skin.hostComponent ? -skin.hostComponent.getMaskXOffset() : -32
            height: parent.height
            Item {
                objectName: "target"
                height: parent.height
            }
        }
    }
}
