import QtQuick

// The chequered band of the race screens: two rows of black and white squares.
Item {
    id: stripe
    property int cell: 8
    clip: true
    Repeater {
        model: Math.max(0, Math.ceil(stripe.width / stripe.cell) * 2)
        Rectangle {
            readonly property int column: Math.floor(index / 2)
            readonly property int row: index % 2
            x: column * stripe.cell
            y: row * stripe.cell
            width: stripe.cell; height: stripe.cell
            color: (column + row) % 2 === 0 ? "#F4F4F4" : "#15151C"
        }
    }
}
