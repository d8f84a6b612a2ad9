import QtQuick
import Caldmere

// A phone winner row, 36 high: the medal with its place and the winner's picture, and beyond the
// small strip's edge the name, seen when the strip is wide.
Item {
    id: skin
    property var hostComponent

    Box {
        objectName: "backgroundRect"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.08)
    }
    SymbolVisualElement {
        objectName: "winnerMedal"
        x: 4; y: 2
        width: 28; height: 32
        linkageName: skin.hostComponent ? skin.hostComponent.medal : ""
    }
    GlowLabel {
        objectName: "placeLabel"
        x: 32; y: 10
        width: 18; height: 18
        fit: true
        fontFamily: "heavy"
        fontSize: 13
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.rank : ""
    }
    Avatar {
        objectName: "avatar"
        x: 56; y: 3
        width: 30; height: 30
        pictureName: "fbAvatar"
        url: skin.hostComponent ? skin.hostComponent.avatarUrl : ""
        key: skin.hostComponent ? skin.hostComponent.displayName : ""
    }
    DropShadowLabel {
        objectName: "playerNickNameLabel"
        x: 90; width: parent.width - 94; height: parent.height
        // Only in the wide strip: the small one ends at the picture.
        visible: width >= 40
        // Every name at one size, a long one ending in "…" inside the row.
        elide: true
        fontFamily: "extraBold"
        fontSize: 16
        color: Theme.white
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.displayName : ""
    }
}
