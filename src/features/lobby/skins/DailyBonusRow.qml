import QtQuick
import Caldmere

// One part of the daily bonus: its caption, then the amount beside the icon of what it pays.
Item {
    id: row
    property string caption
    property int amount: 0
    property string icon: "token"
    width: parent ? parent.width : 320
    height: 32
    OutlinedLabel {
        objectName: "rowCaption"
        anchors.left: parent.left
        anchors.right: amountLabel.left
        anchors.rightMargin: 8
        height: parent.height
        fit: true
        fontSize: 19
        outlineWidth: 2
        horizontalAlignment: Text.AlignLeft
        text: row.caption
    }
    OutlinedLabel {
        id: amountLabel
        anchors.right: iconBox.left
        anchors.rightMargin: 6
        width: 80
        height: parent.height
        fontSize: 21
        outlineWidth: 2
        horizontalAlignment: Text.AlignRight
        color: row.amount > 0 ? Theme.gold : "#9FB3DA"
        text: "+" + row.amount
    }
    Item {
        id: iconBox
        anchors.right: parent.right
        width: 30; height: parent.height
        NavTokenIcon { visible: row.icon === "token"; anchors.centerIn: parent; width: 28; height: 20 }
        NavCoinIcon { visible: row.icon === "coin"; anchors.centerIn: parent; width: 24; height: 24 }
        NavBoltIcon { visible: row.icon === "powerup"; anchors.centerIn: parent; width: 20; height: 26 }
        NavKeyIcon { visible: row.icon === "key"; anchors.centerIn: parent; width: 26; height: 26 }
    }
}
