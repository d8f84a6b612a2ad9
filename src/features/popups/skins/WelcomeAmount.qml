import QtQuick
import Caldmere

// One part of the starting balance: its picture on a dark tile, the amount below it in gold and,
// when given, what it is.
Item {
    id: tile
    property string symbol
    property int amount
    property string caption
    property string amountName
    property string captionName
    // The key lies across: it is half as high as the round pictures.
    property int iconHeight: 60
    width: 130; height: caption === "" ? 118 : 146

    Box {
        width: parent.width; height: 118
        radius: Theme.radius
        color: "#AA00123A"
        border.color: Theme.panelEdge
        border.width: 2
        SymbolVisualElement {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 + (60 - tile.iconHeight) / 2
            width: 60; height: tile.iconHeight
            linkageName: tile.symbol
        }
        OutlinedLabel {
            objectName: tile.amountName
            x: 6; y: 74
            width: parent.width - 12; height: 36
            fit: true
            fontFamily: "heavy"
            fontSize: 28
            outlineWidth: 2.5
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            text: Theme.amount(tile.amount)
        }
    }
    BLabel {
        objectName: tile.captionName
        visible: tile.caption !== ""
        y: 122
        width: parent.width; height: 24
        fit: true
        minimumFontSize: 10
        fontFamily: "extraBold"
        fontSize: 17
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        text: tile.caption
    }
}
