import QtQuick
import Caldmere

// The login screen on phones, 800 x 480: an evening sky over a skyline, the game's logo, and the Facebook
// and guest buttons. The labels are laid over the buttons by the screen's mediator.
Clip {
    id: screen
    width: 800; height: 480
    totalFrames: 1

    EveningSky {
        objectName: "backgroundShape"
        phone: true
        width: 800; height: 480
    }

    // The logo: five balls and the name, in their own face in every language.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24; spacing: 10
        Repeater {
            model: ["B", "I", "N", "G", "O"]
            Item {
                width: 70; height: 70
                Box { anchors.fill: parent; radius: 35; color: Qt.darker(Theme.columns[index], 1.6) }
                Box { anchors.fill: parent; anchors.margins: 3; radius: 32; color: Theme.columns[index] }
                Box { anchors.centerIn: parent; width: 44; height: 44; radius: 22; color: Theme.white }
                Box {
                    x: 16; y: 9; width: 22; height: 10; radius: 5
                    color: Theme.white; opacity: 0.45
                }
                OutlinedLabel {
                    anchors.centerIn: parent
                    width: 44; height: 44
                    objectName: "logoLetter"
                    text: modelData
                    fontFamily: "MikadoBlack"
                    ownFace: true
                    fontSize: 30
                    color: Theme.columns[index]
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    OutlinedLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100; width: 560; height: 90
        objectName: "logoName"
        text: "Caldmere"
        fontFamily: "MikadoBlack"
        ownFace: true
        fontSize: 72
        color: Theme.white
        outlineColor: Theme.ink
        outlineWidth: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        objectName: "facebookButton"
        property bool highlight: true
        x: 235; y: 258; width: 330; height: 62
        hoverEnabled: true
        GlossButton {
            anchors.fill: parent
            color: "#3B5FC0"
            lit: parent.highlight && parent.containsMouse
            pressed: parent.pressed
        }
        Box {
            x: 12; y: 10; width: 36; height: 36; radius: 8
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
        x: 235; y: 340; width: 330; height: 62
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
        x: 380; y: 420; width: 40; height: 40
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
