import QtQuick
import Caldmere

// One figure of a payout: its icon and the amount beside it on a dark pill.
Item {
    id: figure
    property string symbol
    property int amount: 0
    property string labelName
    implicitWidth: 150
    implicitHeight: 46
    Box {
        x: 20; y: 6
        width: parent.width - 20; height: parent.height - 12
        radius: height / 2
        color: Theme.ink
        border.color: Theme.panelEdge; border.width: 2
    }
    SymbolVisualElement {
        x: 0; y: 0
        width: 46; height: 46
        scale: 46 / 58
        transformOrigin: Item.TopLeft
        linkageName: figure.symbol
    }
    OutlinedLabel {
        objectName: figure.labelName
        x: 52; y: 6
        width: parent.width - 62; height: parent.height - 12
        fit: true
        fontSize: 22
        outlineWidth: 2
        text: Theme.amount(figure.amount)
    }
}
