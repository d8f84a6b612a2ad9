import QtQuick
import Caldmere

// The treasure chest drawn once for every size: a wooden box with gold bands and a lock, and a lid
// that swings up by `lidOpen` (0 closed, 1 open) to let out a golden glow.
Item {
    id: chest
    property real lidOpen: 0
    implicitWidth: 70
    implicitHeight: 60
    readonly property real boxTop: height * 0.42

    Box {
        visible: chest.lidOpen > 0.2
        x: width * -0.1; y: chest.boxTop - height * 0.6
        width: chest.width * 1.2; height: chest.height * 0.8
        radius: width / 2
        opacity: chest.lidOpen * 0.8
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(1, 0.95, 0.5, 0) }
            GradientStop { position: 0.7; color: Qt.rgba(1, 0.85, 0.3, 0.9) }
            GradientStop { position: 1.0; color: Qt.rgba(1, 0.8, 0.2, 0) }
        }
    }
    // The box.
    Box {
        y: chest.boxTop
        width: parent.width; height: parent.height - chest.boxTop
        radius: 5
        color: "#4A230C"
        Box {
            anchors.fill: parent; anchors.margins: 2
            radius: 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#B5662A" }
                GradientStop { position: 1.0; color: "#7A3A12" }
            }
        }
        Rectangle { x: parent.width * 0.14; width: parent.width * 0.1; height: parent.height; color: Theme.gold }
        Rectangle { x: parent.width * 0.76; width: parent.width * 0.1; height: parent.height; color: Theme.gold }
    }
    // The lid, hinged at its back edge.
    Item {
        id: lid
        width: parent.width; height: chest.boxTop + 2
        transform: Rotation {
            origin.x: lid.width / 2; origin.y: 0
            axis { x: 1; y: 0; z: 0 }
            angle: chest.lidOpen * 70
        }
        y: -chest.lidOpen * chest.height * 0.12
        Box {
            anchors.fill: parent
            radius: height / 2.6
            color: "#4A230C"
            Box {
                anchors.fill: parent; anchors.margins: 2
                radius: height / 2.6
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#D27C3A" }
                    GradientStop { position: 1.0; color: "#8E4718" }
                }
            }
        }
        Rectangle { x: parent.width * 0.14; width: parent.width * 0.1; height: parent.height; color: Theme.gold }
        Rectangle { x: parent.width * 0.76; width: parent.width * 0.1; height: parent.height; color: Theme.gold }
    }
    // The lock.
    Box {
        visible: chest.lidOpen < 0.5
        x: (parent.width - width) / 2; y: chest.boxTop - height * 0.35
        width: parent.width * 0.2; height: parent.height * 0.26
        radius: 3
        color: "#F2A900"
        border.color: "#7A5600"; border.width: 2
        Box { anchors.centerIn: parent; width: 4; height: parent.height * 0.45; radius: 2; color: "#4A2A00" }
    }
}
