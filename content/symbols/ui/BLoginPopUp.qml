import QtQuick
import Caldmere

// The login screen on tablets: an evening sky over a skyline, the game's logo, and the Facebook
// and guest buttons. The labels are laid over the buttons by the screen's mediator.
Clip {
    id: screen
    width: 860; height: 700
    totalFrames: 1

    EveningSky {
        objectName: "backgroundShape"
        width: 860; height: 700
    }

    // The logo: five balls and the name, in their own face in every language.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70; spacing: 14
        Repeater {
            model: ["B", "I", "N", "G", "O"]
            Item {
                width: 96; height: 96
                Box { anchors.fill: parent; radius: 48; color: Qt.darker(Theme.columns[index], 1.6) }
                Box { anchors.fill: parent; anchors.margins: 4; radius: 44; color: Theme.columns[index] }
                Box { anchors.centerIn: parent; width: 60; height: 60; radius: 30; color: Theme.white }
                Box {
                    x: 22; y: 12; width: 30; height: 14; radius: 7
                    color: Theme.white; opacity: 0.45
                }
                OutlinedLabel {
                    anchors.centerIn: parent
                    width: 60; height: 60
                    objectName: "logoLetter"
                    text: modelData
                    fontFamily: "MikadoBlack"
                    ownFace: true
                    fontSize: 40
                    color: Theme.columns[index]
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    OutlinedLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 178; width: 640; height: 120
        objectName: "logoName"
        text: "Caldmere"
        fontFamily: "MikadoBlack"
        ownFace: true
        fontSize: 96
        color: Theme.white
        outlineColor: Theme.ink
        outlineWidth: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        objectName: "facebookButton"
        property bool highlight: true
        x: 265; y: 420; width: 330; height: 70
        hoverEnabled: true
        GlossButton {
            anchors.fill: parent
            color: "#3B5FC0"
            lit: parent.highlight && parent.containsMouse
            pressed: parent.pressed
        }
        Box {
            x: 14; y: 12; width: 40; height: 40; radius: 8
            color: Theme.white
            OutlinedLabel {
                anchors.fill: parent
                text: "f"
                fontFamily: "MikadoBlack"
                fontSize: 34
                outlineWidth: 0
                color: "#3B5FC0"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    MouseArea {
        objectName: "guestButton"
        property bool highlight: true
        x: 265; y: 520; width: 330; height: 70
        hoverEnabled: true
        GlossButton {
            anchors.fill: parent
            color: Theme.goGreen
            lit: parent.highlight && parent.containsMouse
            pressed: parent.pressed
        }
    }

    // Turns while a login is under way.
    Item {
        objectName: "distractor"
        x: 410; y: 620; width: 40; height: 40
        Repeater {
            model: 8
            Box {
                x: 17 + 14 * Math.cos(index * Math.PI / 4); y: 17 + 14 * Math.sin(index * Math.PI / 4)
                width: 6; height: 6; radius: 3
                color: Theme.white; opacity: 0.3 + index * 0.09
            }
        }
    }
}
