import QtQuick
import Caldmere

// A phone winner row, 36 high: the medal with the place on it and the winner's picture, and beyond the
// small strip's edge the name, seen when the strip is wide.
Item {
    id: skin
    property var hostComponent
    // The place's outline, in the dark of its medal's metal.
    readonly property color edge: {
        const rank = skin.hostComponent ? skin.hostComponent.rank : 0
        return rank >= 1 && rank <= 3 ? ["#6E4A00", "#4E5868", "#5E2E10"][rank - 1] : Theme.ink
    }

    Box {
        objectName: "backgroundRect"
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.08)
    }
    SymbolVisualElement {
        id: medal
        objectName: "winnerMedal"
        x: 8; y: 2
        width: 28; height: 32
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
        x: 44; y: 3
        width: 30; height: 30
        pictureName: "fbAvatar"
        url: skin.hostComponent ? skin.hostComponent.avatarUrl : ""
        key: skin.hostComponent ? skin.hostComponent.displayName : ""
    }
    DropShadowLabel {
        objectName: "playerNickNameLabel"
        x: 80; width: parent.width - 84; height: parent.height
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
