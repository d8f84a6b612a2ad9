import QtQuick
import Caldmere

// The eight souvenirs a city's collection holds, drawn by name (the picture's file name): postcard,
// stamp, snow globe, map, ticket, camera, suitcase and compass. A missing souvenir is drawn at a
// quarter of its colour, alpha kept.
Item {
    id: art
    property string kind: ""
    property bool dark: false
    // A quarter of the value keeps hue and saturation: red, green and blue each times 0.25.
    function ink(c) { return dark ? Qt.darker(c, 4) : c }
    readonly property real u: Math.min(width, height) / 100

    // Postcard: a sunny view with a stamp in the corner.
    Item {
        visible: art.kind === "postcard"
        anchors.centerIn: parent
        width: 90 * art.u; height: 64 * art.u
        rotation: -6
        Box { anchors.fill: parent; radius: 3 * art.u; color: art.ink("#FFF8E3"); border.color: art.ink("#C89B4A"); border.width: 2 * art.u }
        Rectangle { x: 6 * art.u; y: 6 * art.u; width: 56 * art.u; height: 52 * art.u; color: art.ink("#4A9BE8") }
        Rectangle { x: 6 * art.u; y: 40 * art.u; width: 56 * art.u; height: 18 * art.u; color: art.ink("#3F9731") }
        Box { x: 40 * art.u; y: 12 * art.u; width: 14 * art.u; height: 14 * art.u; radius: 7 * art.u; color: art.ink("#FFC629") }
        Rectangle { x: 68 * art.u; y: 6 * art.u; width: 16 * art.u; height: 20 * art.u; color: art.ink("#F32948"); border.color: art.ink("#FFFFFF"); border.width: 2 * art.u }
        Rectangle { x: 66 * art.u; y: 34 * art.u; width: 18 * art.u; height: 2 * art.u; color: art.ink("#8A6A3A") }
        Rectangle { x: 66 * art.u; y: 42 * art.u; width: 18 * art.u; height: 2 * art.u; color: art.ink("#8A6A3A") }
    }
    // Stamp: a perforated square with a crown.
    Item {
        visible: art.kind === "stamp"
        anchors.centerIn: parent
        width: 64 * art.u; height: 78 * art.u
        Box { anchors.fill: parent; color: art.ink("#FFFFFF"); radius: 2 * art.u }
        Repeater {
            model: 7
            Box { x: index * 10 * art.u - 1 * art.u; y: -3 * art.u; width: 6 * art.u; height: 6 * art.u; radius: 3 * art.u; color: art.ink("#1D3F94") }
        }
        Repeater {
            model: 7
            Box { x: index * 10 * art.u - 1 * art.u; y: 75 * art.u; width: 6 * art.u; height: 6 * art.u; radius: 3 * art.u; color: art.ink("#1D3F94") }
        }
        Rectangle { x: 7 * art.u; y: 7 * art.u; width: 50 * art.u; height: 64 * art.u; color: art.ink("#D03CCD") }
        Rectangle { x: 18 * art.u; y: 30 * art.u; width: 28 * art.u; height: 16 * art.u; color: art.ink("#FFC629") }
        Repeater {
            model: 3
            Rectangle { x: (18 + index * 11) * art.u; y: 22 * art.u; width: 6 * art.u; height: 10 * art.u; color: art.ink("#FFC629") }
        }
        Rectangle { x: 14 * art.u; y: 56 * art.u; width: 36 * art.u; height: 4 * art.u; color: art.ink("#FFF8E3") }
    }
    // Snow globe: a glass ball with a little house on a wooden base.
    Item {
        visible: art.kind === "snow-globe"
        anchors.centerIn: parent
        width: 76 * art.u; height: 88 * art.u
        Box { x: 0; y: 0; width: 76 * art.u; height: 76 * art.u; radius: 38 * art.u; color: art.ink("#9FD3FF"); border.color: art.ink("#FFFFFF"); border.width: 3 * art.u }
        Rectangle { x: 26 * art.u; y: 34 * art.u; width: 24 * art.u; height: 20 * art.u; color: art.ink("#F65122") }
        Rectangle { x: 33 * art.u; y: 42 * art.u; width: 8 * art.u; height: 12 * art.u; color: art.ink("#5A2A10") }
        Box { x: 10 * art.u; y: 54 * art.u; width: 56 * art.u; height: 10 * art.u; radius: 5 * art.u; color: art.ink("#FFFFFF") }
        Repeater {
            model: [[18, 18], [50, 14], [58, 34], [14, 38], [36, 20]]
            Box { x: modelData[0] * art.u; y: modelData[1] * art.u; width: 4 * art.u; height: 4 * art.u; radius: 2 * art.u; color: art.ink("#FFFFFF") }
        }
        Box { x: 8 * art.u; y: 70 * art.u; width: 60 * art.u; height: 18 * art.u; radius: 4 * art.u; color: art.ink("#8A5A2A") }
    }
    // Map: three folded panels with a dotted route and a marker.
    Item {
        visible: art.kind === "map"
        anchors.centerIn: parent
        width: 90 * art.u; height: 66 * art.u
        Repeater {
            model: 3
            Rectangle { x: index * 30 * art.u; y: (index % 2) * 4 * art.u; width: 30 * art.u; height: 62 * art.u; color: art.ink(index % 2 ? "#E8DDB0" : "#F6EFC8"); border.color: art.ink("#B8A060"); border.width: 1 * art.u }
        }
        Box { x: 34 * art.u; y: 12 * art.u; width: 24 * art.u; height: 20 * art.u; radius: 10 * art.u; color: art.ink("#4A9BE8") }
        Repeater {
            model: 6
            Rectangle { x: (10 + index * 12) * art.u; y: (48 - index * 4) * art.u; width: 5 * art.u; height: 3 * art.u; color: art.ink("#F32948") }
        }
        Box { x: 70 * art.u; y: 16 * art.u; width: 12 * art.u; height: 12 * art.u; radius: 6 * art.u; color: art.ink("#F32948"); border.color: art.ink("#FFFFFF"); border.width: 2 * art.u }
    }
    // Ticket: a stub with a notched edge and a printed number.
    Item {
        visible: art.kind === "ticket"
        anchors.centerIn: parent
        width: 92 * art.u; height: 46 * art.u
        rotation: 8
        Box { anchors.fill: parent; radius: 4 * art.u; color: art.ink("#FFC629"); border.color: art.ink("#B8860B"); border.width: 2 * art.u }
        Rectangle { x: 64 * art.u; y: 0; width: 2 * art.u; height: parent.height; color: art.ink("#B8860B") }
        Box { x: -6 * art.u; y: 17 * art.u; width: 12 * art.u; height: 12 * art.u; radius: 6 * art.u; color: art.ink("#0C1F57") }
        Box { x: 86 * art.u; y: 17 * art.u; width: 12 * art.u; height: 12 * art.u; radius: 6 * art.u; color: art.ink("#0C1F57") }
        Rectangle { x: 12 * art.u; y: 12 * art.u; width: 44 * art.u; height: 6 * art.u; color: art.ink("#F32948") }
        Rectangle { x: 12 * art.u; y: 26 * art.u; width: 30 * art.u; height: 4 * art.u; color: art.ink("#8A5A2A") }
        Rectangle { x: 70 * art.u; y: 12 * art.u; width: 12 * art.u; height: 22 * art.u; color: art.ink("#F65122") }
    }
    // Camera: a body, a lens and a flash.
    Item {
        visible: art.kind === "camera"
        anchors.centerIn: parent
        width: 88 * art.u; height: 64 * art.u
        Box { x: 14 * art.u; y: 0; width: 24 * art.u; height: 12 * art.u; radius: 3 * art.u; color: art.ink("#3A3A4A") }
        Box { x: 0; y: 8 * art.u; width: 88 * art.u; height: 56 * art.u; radius: 8 * art.u; color: art.ink("#3A3A4A") }
        Rectangle { x: 0; y: 22 * art.u; width: 88 * art.u; height: 28 * art.u; color: art.ink("#8A5A2A") }
        Box { x: 24 * art.u; y: 14 * art.u; width: 44 * art.u; height: 44 * art.u; radius: 22 * art.u; color: art.ink("#1D1D28"); border.color: art.ink("#C0C0D0"); border.width: 4 * art.u }
        Box { x: 36 * art.u; y: 26 * art.u; width: 20 * art.u; height: 20 * art.u; radius: 10 * art.u; color: art.ink("#3D8BF0") }
        Box { x: 40 * art.u; y: 29 * art.u; width: 6 * art.u; height: 6 * art.u; radius: 3 * art.u; color: art.ink("#FFFFFF") }
        Box { x: 70 * art.u; y: 13 * art.u; width: 12 * art.u; height: 7 * art.u; radius: 2 * art.u; color: art.ink("#FFF8E3") }
    }
    // Suitcase: a case with a handle, straps and stickers.
    Item {
        visible: art.kind === "suitcase"
        anchors.centerIn: parent
        width: 90 * art.u; height: 72 * art.u
        Box { x: 32 * art.u; y: 0; width: 26 * art.u; height: 16 * art.u; radius: 5 * art.u; color: "transparent"; border.color: art.ink("#5A2A10"); border.width: 4 * art.u }
        Box { x: 0; y: 12 * art.u; width: 90 * art.u; height: 60 * art.u; radius: 8 * art.u; color: art.ink("#C8662A"); border.color: art.ink("#5A2A10"); border.width: 2 * art.u }
        Rectangle { x: 20 * art.u; y: 12 * art.u; width: 6 * art.u; height: 60 * art.u; color: art.ink("#5A2A10") }
        Rectangle { x: 64 * art.u; y: 12 * art.u; width: 6 * art.u; height: 60 * art.u; color: art.ink("#5A2A10") }
        Box { x: 32 * art.u; y: 24 * art.u; width: 22 * art.u; height: 14 * art.u; radius: 3 * art.u; color: art.ink("#4FC12E"); rotation: -10 }
        Box { x: 36 * art.u; y: 46 * art.u; width: 18 * art.u; height: 18 * art.u; radius: 9 * art.u; color: art.ink("#FFC629"); rotation: 10 }
        Rectangle { x: 74 * art.u; y: 28 * art.u; width: 10 * art.u; height: 14 * art.u; color: art.ink("#F32948") }
    }
    // Compass: a rim, a face and a needle pointing north.
    Item {
        visible: art.kind === "compass"
        anchors.centerIn: parent
        width: 80 * art.u; height: 80 * art.u
        Box { anchors.fill: parent; radius: width / 2; color: art.ink("#D4A02A"); border.color: art.ink("#8A6A1A"); border.width: 3 * art.u }
        Box { anchors.centerIn: parent; width: 64 * art.u; height: 64 * art.u; radius: 32 * art.u; color: art.ink("#FFF8E3") }
        Repeater {
            model: 4
            Rectangle { x: 39 * art.u; y: 10 * art.u; width: 2 * art.u; height: 60 * art.u; color: art.ink("#B8A060"); rotation: index * 45; transformOrigin: Item.Center }
        }
        Box { x: 36 * art.u; y: 14 * art.u; width: 8 * art.u; height: 26 * art.u; radius: 2 * art.u; color: art.ink("#F32948") }
        Box { x: 36 * art.u; y: 40 * art.u; width: 8 * art.u; height: 26 * art.u; radius: 2 * art.u; color: art.ink("#1D3F94") }
        Box { x: 35 * art.u; y: 35 * art.u; width: 10 * art.u; height: 10 * art.u; radius: 5 * art.u; color: art.ink("#FFC629") }
    }
}
