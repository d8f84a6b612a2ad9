import QtQuick
import Caldmere

// A square glossy button of the bar with a drawn glyph: home, gear, invite or more.
MouseArea {
    id: button
    property string glyph: "home"
    property color color: Theme.blue
    width: 44
    height: 44
    GlossButton {
        id: face
        anchors.fill: parent
        color: button.color
        pressed: button.pressed
        radius: 10
    }
    Item {
        id: glyphBox
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.pressed ? 1 : -2
        // Square, and as large as the button's shorter side allows.
        width: Math.min(button.width, button.height) * 0.56; height: width

        // Home: a roof over a house with a door.
        Item {
            anchors.fill: parent
            visible: button.glyph === "home"
            Rectangle {
                x: parent.width * 0.15
                width: parent.width * 0.7; height: width
                rotation: 45
                color: Theme.white
                transformOrigin: Item.Center
                y: -parent.height * 0.08
                scale: 0.75
            }
            Rectangle {
                x: parent.width * 0.16; y: parent.height * 0.42
                width: parent.width * 0.68; height: parent.height * 0.52
                color: Theme.white
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.32; height: parent.height * 0.6
                    color: Qt.darker(button.color, 1.3)
                }
            }
        }
        // Gear: teeth round a wheel with a hole.
        Item {
            anchors.fill: parent
            visible: button.glyph === "gear"
            Repeater {
                model: 6
                Box {
                    anchors.centerIn: parent
                    width: parent.width * 0.2; height: parent.height
                    radius: 2
                    rotation: index * 30
                    color: Theme.white
                }
            }
            Box {
                anchors.centerIn: parent
                width: parent.width * 0.78; height: width
                radius: width / 2
                color: Theme.white
                Box {
                    anchors.centerIn: parent
                    width: parent.width * 0.4; height: width
                    radius: width / 2
                    color: Qt.darker(button.color, 1.3)
                }
            }
        }
        // Invite: a friend with a plus.
        Item {
            anchors.fill: parent
            visible: button.glyph === "invite"
            Box { x: parent.width * 0.12; y: 0; width: parent.width * 0.4; height: width; radius: width / 2; color: Theme.white }
            Box { x: 0; y: parent.height * 0.48; width: parent.width * 0.64; height: parent.height * 0.5; radius: width / 3; color: Theme.white }
            Rectangle { x: parent.width * 0.62; y: parent.height * 0.36; width: parent.width * 0.38; height: parent.height * 0.12; color: Theme.gold }
            Rectangle { x: parent.width * 0.75; y: parent.height * 0.23; width: parent.width * 0.12; height: parent.height * 0.38; color: Theme.gold }
        }
        // Partner: a shield.
        Box {
            anchors.fill: parent
            visible: button.glyph === "partner"
            radius: width / 3
            color: Theme.white
            Box { anchors.centerIn: parent; width: parent.width * 0.5; height: width; radius: width / 2; color: Theme.gold }
        }
    }
}
