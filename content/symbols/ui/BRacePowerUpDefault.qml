import QtQuick
import Caldmere

// The race power-ups, one frame each in kind order, each on a disc of its own colour: the three that
// double the points read "2x", the two that take points away their loss, the two that slow a racer a
// wheel on the ground, and the one that freezes a snowflake.
Clip {
    id: art
    width: 48; height: 48
    totalFrames: 8
    readonly property int kind: Math.max(1, currentFrame)
    readonly property var tints: ["#FFC83A", "#E0533A", "#7FB34A", "#FF9A2A", "#C8402A", "#6FC8F2", "#5A6FA8", "#E060C0"]
    Box {
        anchors.fill: parent
        radius: width / 2
        color: art.tints[art.kind - 1]
        border.color: "#FFF4D0"; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(art.tints[art.kind - 1], 1.35) }
            GradientStop { position: 1.0; color: Qt.darker(art.tints[art.kind - 1], 1.25) }
        }
    }
    // 1, 4, 8: a double-points charm.
    Text {
        anchors.centerIn: parent
        visible: art.kind === 1 || art.kind === 4 || art.kind === 8
        text: "2x"
        font.pixelSize: 22; font.bold: true
        color: "#FFFFFF"
        style: Text.Outline; styleColor: "#3A2A12"
    }
    // 2 and 5: points taken away.
    Text {
        anchors.centerIn: parent
        visible: art.kind === 2 || art.kind === 5
        text: art.kind === 2 ? "-1" : "-3"
        font.pixelSize: 22; font.bold: true
        color: "#FFFFFF"
        style: Text.Outline; styleColor: "#3A1010"
    }
    // 3 and 7: slowed down.
    Item {
        anchors.fill: parent
        visible: art.kind === 3 || art.kind === 7
        Box { x: 14; y: 12; width: 22; height: 22; radius: 11; color: "transparent"; border.color: "#FFFFFF"; border.width: 4 }
        Box { x: 8; y: 30; width: 32; height: 6; radius: 3; color: "#FFFFFF" }
    }
    // 6: frozen.
    Item {
        anchors.fill: parent
        visible: art.kind === 6
        Repeater {
            model: 3
            Box { anchors.centerIn: parent; width: 4; height: 32; radius: 2; color: "#FFFFFF"; rotation: index * 60 }
        }
    }
}
