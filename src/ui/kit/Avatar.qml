import QtQuick
import Caldmere

// A player's face in a round frame: their picture when they have one, otherwise one of the game's
// animals, the same one for the same player (picked from `key`, their name or id), on a cream disc.
Item {
    id: avatar
    property string url: ""
    property string key: ""
    property color edge: Theme.panelEdge
    // The picture's part name, for skins that name it.
    property string pictureName: "picture"
    implicitWidth: 32; implicitHeight: 32

    readonly property var animals: ["\uD83D\uDC3C", "\uD83D\uDC2F", "\uD83D\uDC38", "\uD83E\uDD8A", "\uD83D\uDC28",
                                    "\uD83E\uDD81", "\uD83D\uDC35", "\uD83D\uDC30"]
    readonly property string animal: {
        // Read once: each read of the property copies its whole text.
        const text = key
        let sum = 0
        for (let i = 0; i < text.length; ++i) sum = (sum * 37 + text.charCodeAt(i)) % 65521
        return animals[sum % animals.length]
    }

    Box {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FFFFFF" }
            GradientStop { position: 1.0; color: Theme.cardCream }
        }
        border.color: avatar.edge; border.width: Math.max(1, avatar.width / 20)
    }
    Text {
        objectName: "animal"
        anchors.centerIn: parent
        visible: !picture.visible
        // Laid out only while it shows: the emoji face draws its glyphs from pictures in the font,
        // which a hidden text would decode again at every change of the key under a picture.
        text: visible ? avatar.animal : ""
        font.family: "Noto Color Emoji"
        font.pixelSize: Math.round(avatar.height * 0.66)
    }
    BitmapLoaderVisualElement {
        id: picture
        objectName: avatar.pictureName
        anchors.fill: parent
        anchors.margins: 1
        ellipseWidth: width; ellipseHeight: height
        visible: avatar.url !== ""
        url: avatar.url
    }
}
