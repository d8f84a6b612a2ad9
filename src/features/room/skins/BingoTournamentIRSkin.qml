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
        x: 1; y: (parent.height - height) / 2
        width: parent.height - 2; height: width
        pictureName: "avatar"
        url: skin.hostComponent ? skin.hostComponent.avatarUrl : ""
        key: skin.hostComponent ? skin.hostComponent.avatarKey : ""
    }
    // The trophy mark on the picture's lower corner, leaving the row's width to its words.
    Item {
        objectName: "rowSymbol"
        x: parent.height - 8; y: parent.height - height - 1
        width: 8; height: 8
        Box {
            anchors.fill: parent
            radius: 4
            color: Theme.gold
            border.color: "#B8860B"; border.width: 1
        }
    }
    OutlinedLabel {
        objectName: "rowLabel"
        // Clear of the row's rim on the right, "1-е 1 250 очков" included.
        x: parent.height; width: parent.width - x - 4; height: parent.height
        fit: true
        minimumFontSize: 12
        fontFamily: "extraBold"
        fontSize: 13
        outlineWidth: 0
        color: skin.hostComponent ? skin.hostComponent.labelColor : Theme.ink
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.labelTxt : ""
    }
}
