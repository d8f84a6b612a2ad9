import QtQuick
import Caldmere

// One wheel of the birth date: a column of numbers from `first`; the row in the middle is chosen.
ListView {
    id: wheel
    property int numbers: 0
    property int first: 0
    property int rowHeight: 44
    height: parent ? parent.height : rowHeight * 3
    clip: true
    model: numbers
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: rowHeight
    preferredHighlightEnd: rowHeight * 2
    highlightMoveDuration: 150
    // A long turn takes no longer than a short one.
    highlightMoveVelocity: -1
    delegate: Text {
        required property int index
        width: wheel.width
        height: wheel.rowHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.family: Theme.extraBold
        font.weight: Theme.extraBoldWeight
        font.pixelSize: Math.round(wheel.rowHeight * 0.6)
        color: wheel.currentIndex === index ? Theme.ink : Theme.white
        text: wheel.first + index
    }
}
