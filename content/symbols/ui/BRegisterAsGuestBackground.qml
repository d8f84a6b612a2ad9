import QtQuick
import Caldmere

// Behind the guest registration: the login screen's evening over the skyline, the logo's balls
// drifting up in the sky. `phone` draws the phone's skyline (the mediator sets it on phones).
Clip {
    id: screen
    property bool phone: false
    width: phone ? 800 : 860; height: phone ? 480 : 700
    totalFrames: 1
    Item {
        objectName: "backgroundShape"
        width: screen.width; height: screen.height
        EveningSky {
            anchors.fill: parent
            phone: screen.phone
        }
        // Each ball: x and y as shares of the sky, its size, its column.
        Repeater {
            model: [[0.08, 0.12, 64, 0], [0.86, 0.10, 52, 1], [0.16, 0.42, 44, 2], [0.80, 0.40, 58, 3],
                    [0.50, 0.05, 40, 4]]
            Item {
                x: parent.width * modelData[0] - width / 2
                y: parent.height * modelData[1]
                width: modelData[2]; height: width
                opacity: 0.85
                Box { anchors.fill: parent; radius: width / 2; color: Qt.darker(Theme.columns[modelData[3]], 1.6) }
                Box {
                    anchors.fill: parent; anchors.margins: 3; radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.lighter(Theme.columns[modelData[3]], 1.25) }
                        GradientStop { position: 1.0; color: Theme.columns[modelData[3]] }
                    }
                }
                Box {
                    anchors.centerIn: parent
                    width: parent.width * 0.6; height: width; radius: width / 2
                    color: Theme.white
                }
                // The gloss on its upper side.
                Box {
                    x: parent.width * 0.24; y: parent.height * 0.12
                    width: parent.width * 0.3; height: parent.height * 0.14; radius: height / 2
                    color: Theme.white; opacity: 0.5
                }
            }
        }
    }
}
