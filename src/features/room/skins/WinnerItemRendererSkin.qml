import QtQuick
import Caldmere

// A tablet winner row: medal, picture, name; the place glows in the medal's corner.
Item {
    id: skin
    property var hostComponent

    Box {
        objectName: "BWinnerListBg"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.10)
        border.color: Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
    }
    SymbolVisualElement {
        objectName: "winnerMedal"
        x: 6; y: (parent.height - height) / 2
        width: 26; height: 30
        linkageName: skin.hostComponent ? skin.hostComponent.medal : ""
    }
    GlowLabel {
        objectName: "placeLabel"
        x: 28; y: 0
        width: 16; height: 16
        fit: true
        fontFamily: "heavy"
        fontSize: 12
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        text: skin.hostComponent ? skin.hostComponent.rank : ""
    }
    Avatar {
        x: 42; y: (parent.height - height) / 2
        width: 30; height: 30
        pictureName: "fbAvatar"
        url: skin.hostComponent ? skin.hostComponent.avatarUrl : ""
        key: skin.hostComponent ? skin.hostComponent.displayName : ""
    }
    OutlinedLabel {
        objectName: "playerNickNameLabel"
        x: 80; width: parent.width - 86; height: parent.height
        fit: true
        minimumFontSize: 10
        fontFamily: "extraBold"
        fontSize: 17
        outlineWidth: 0
        color: Theme.white
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.displayName : ""
    }
}
