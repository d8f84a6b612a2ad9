import QtQuick
import Caldmere

// The login screen on tablets: an evening sky over a skyline, the game's logo, and the Facebook
// and guest buttons. The labels are laid over the buttons by the screen's mediator.
Clip {
    id: screen
    width: 860; height: 700
    totalFrames: 1

    Item {
        objectName: "backgroundShape"
        width: 860; height: 700
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3B2A8C" }
                GradientStop { position: 0.55; color: "#B04E9E" }
                GradientStop { position: 1.0; color: "#F59B5B" }
            }
        }
        Box {
            x: 560; y: 330; width: 240; height: 240; radius: 120
            color: "#FFD98A"; opacity: 0.55
        }
        Repeater {
            model: [[0, 560, 70, 140], [64, 520, 54, 180], [112, 590, 90, 110], [196, 540, 60, 160],
                    [250, 600, 110, 100], [354, 500, 48, 200], [396, 575, 96, 125], [486, 530, 64, 170],
                    [544, 610, 120, 90], [658, 515, 58, 185], [710, 570, 84, 130], [788, 545, 72, 155]]
            Rectangle {
                x: modelData[0]; y: modelData[1]; width: modelData[2]; height: modelData[3]
                color: "#3A2466"
                Repeater {
                    model: Math.floor(parent.height / 26)
                    Row {
                        x: 8; y: 12 + index * 26; spacing: 10
                        Repeater {
                            model: Math.max(1, Math.floor((parent.parent.width - 10) / 18))
                            Box { width: 8; height: 10; radius: 1; color: "#FFD36B"; opacity: (index + 1) % 3 ? 0.85 : 0.25 }
                        }
                    }
                }
            }
        }
    }

    // The logo: five balls and the name.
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
                    text: modelData
                    fontFamily: "MikadoBlack"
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
        text: "Caldmere"
        fontFamily: "MikadoBlack"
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
