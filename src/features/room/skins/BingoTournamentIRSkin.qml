import QtQuick
import Caldmere

// One leaderboard row: picture, a trophy mark and the place with the points; the player's own row
// is lit.
Item {
    id: skin
    property var hostComponent

    Box {
        anchors.fill: parent
        radius: 8
        color: skin.hostComponent && skin.hostComponent.isMe ? Theme.blue : Theme.cardCream
        border.color: Theme.panelEdge; border.width: 1
    }
    Avatar {
        x: 2; y: (parent.height - height) / 2
        width: parent.height - 2; height: width
        pictureName: "avatar"
        url: skin.hostComponent ? skin.hostComponent.avatarUrl : ""
        key: skin.hostComponent ? skin.hostComponent.avatarKey : ""
    }
    Item {
        objectName: "rowSymbol"
        x: parent.height + 2; y: (parent.height - height) / 2
        width: 14; height: 14
        Box {
            anchors.fill: parent
            radius: 7
            color: Theme.gold
            border.color: "#B8860B"; border.width: 1
        }
    }
    OutlinedLabel {
        objectName: "rowLabel"
        x: parent.height + 20; width: parent.width - x - 6; height: parent.height
        fit: true
        minimumFontSize: 9
        fontFamily: "extraBold"
        fontSize: 15
        outlineWidth: 0
        color: skin.hostComponent ? skin.hostComponent.labelColor : Theme.ink
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.labelTxt : ""
    }
}
