import QtQuick
import Caldmere

// One bingo token: a red admission ticket with notched ends, a dashed stub line and a star.
Item {
    id: ticket
    width: 56; height: 36
    Box {
        anchors.fill: parent
        radius: ticket.height * 0.18
        color: "#A3122B"
    }
    Box {
        anchors.fill: parent
        anchors.margins: Math.max(1, ticket.height * 0.07)
        radius: ticket.height * 0.14
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FF6B7F" }
            GradientStop { position: 1.0; color: Theme.columns[1] }
        }
    }
    Repeater {
        model: 2
        Box {
            x: index === 0 ? -width / 2 : ticket.width - width / 2
            y: (ticket.height - height) / 2
            width: ticket.height * 0.3; height: width
            radius: width / 2
            color: "#7A0D20"
        }
    }
    Column {
        x: ticket.width * 0.3; y: ticket.height * 0.16
        spacing: ticket.height * 0.08
        Repeater {
            model: 4
            Rectangle { width: Math.max(1, ticket.width * 0.03); height: ticket.height * 0.1; color: "#FFD6DC" }
        }
    }
    KitShape {
        x: ticket.width * 0.46; y: (ticket.height - height) / 2
        width: ticket.height * 0.5; height: width
        kind: KitShape.Star
        color: Theme.gold
    }
    Box {
        x: ticket.width * 0.1; y: ticket.height * 0.12
        width: ticket.width * 0.5; height: ticket.height * 0.1
        radius: height / 2
        color: "#55FFFFFF"
    }
}
