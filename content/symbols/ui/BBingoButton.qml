import QtQuick
import Caldmere

// The BINGO! call of a card: 1 normal, 2 pointer over, 3 pressed, 4 waiting for the judgement.
Clip {
    id: clip
    width: 282; height: 52
    totalFrames: 4
    GlossButton {
        id: face
        anchors.fill: parent
        color: Theme.blue
        lit: clip.currentFrame === 2
        pressed: clip.currentFrame === 3
        inactive: clip.currentFrame === 4
    }
    GlowLabel {
        width: parent.width; height: parent.height - face.lip
        y: face.pressed ? face.lip : 0
        text: qsTranslate("cards", "card_bingo_button")
        color: Theme.white
        fontFamily: "MikadoUltra"
        fontSize: 30
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
    }
}
