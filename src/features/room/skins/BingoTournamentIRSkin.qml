import QtQuick
import Caldmere

// One leaderboard row: the picture in its trophy ring, and the place with the points; the player's own row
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
    // The trophy mark: a gold ring around the picture, which it leaves whole.
    Item {
        objectName: "rowSymbol"
        x: 0; y: 0
        width: parent.height; height: width
        Box {
            anchors.fill: parent
            radius: width / 2
            color: Theme.gold
            border.color: "#B8860B"; border.width: 1
        }
    }
    Avatar {
        x: 2; y: (parent.height - height) / 2
        width: parent.height - 4; height: width
        pictureName: "avatar"
        url: skin.hostComponent ? skin.hostComponent.avatarUrl : ""
        key: skin.hostComponent ? skin.hostComponent.avatarKey : ""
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
