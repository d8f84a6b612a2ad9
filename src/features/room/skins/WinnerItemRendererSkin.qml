import QtQuick
import Caldmere

// A tablet winner row: the medal with the place on it, the picture, the name.
Item {
    id: skin
    property var hostComponent
    // The place's outline, in the dark of its medal's metal.
    readonly property color edge: {
        const rank = skin.hostComponent ? skin.hostComponent.rank : 0
        return rank >= 1 && rank <= 3 ? ["#6E4A00", "#4E5868", "#5E2E10"][rank - 1] : Theme.ink
    }

    Box {
        objectName: "BWinnerListBg"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.10)
        border.color: Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
    }
    SymbolVisualElement {
        id: medal
        objectName: "winnerMedal"
        x: 6; y: (parent.height - height) / 2
        width: 26; height: 30
        linkageName: skin.hostComponent ? skin.hostComponent.medal : ""
    }
    // The place, struck on the medal's disc: the row's one place mark.
    GlowLabel {
        objectName: "placeLabel"
        x: medal.x; y: medal.y + medal.height - medal.width * 0.42 - height / 2
        width: medal.width; height: 24
        fit: true
        fontFamily: "heavy"
        fontSize: 16
        color: Theme.white
        styles: ({ glowColor: skin.edge, glowStrength: 6, glowBlurXY: 2 })
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.rank : ""
    }
    Avatar {
        objectName: "avatar"
        x: 38; y: (parent.height - height) / 2
        width: 30; height: 30
        pictureName: "fbAvatar"
        url: skin.hostComponent ? skin.hostComponent.avatarUrl : ""
        key: skin.hostComponent ? skin.hostComponent.displayName : ""
    }
    OutlinedLabel {
        objectName: "playerNickNameLabel"
        x: 76; width: parent.width - 82; height: parent.height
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
