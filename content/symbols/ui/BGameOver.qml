import QtQuick
import Caldmere

// The round's last bingo is claimed: a red banner drops in over a slow burst, settles with a
// bounce, and the line below it fades in. 24 frames, then it rests on its last one.
Clip {
    id: clip
    width: 420; height: 200
    totalFrames: 24
    readonly property real t: (currentFrame - 1) / (totalFrames - 1)
    // Drop, overshoot, settle.
    readonly property real drop: t < 0.4 ? t / 0.4 : (t < 0.6 ? 1 + 0.08 * Math.sin((t - 0.4) / 0.2 * Math.PI) : 1)

    Burst {
        anchors.centerIn: parent
        width: 300; height: 300
        rotation: clip.currentFrame * 3
        opacity: Math.min(1, clip.t * 2) * 0.8
        color: Qt.rgba(0.95, 0.16, 0.28, 0.75)
        glowColor: Qt.rgba(1, 0.8, 0.85, 0.45)
    }
    Ribbon {
        id: banner
        x: (clip.width - width) / 2
        y: 40 - 80 * (1 - clip.drop)
        width: 380; height: 86
        opacity: Math.min(1, clip.t * 4)
        fill: Theme.columns[1]
        text: qsTranslate("cards", "game_over_title")
    }
    Box {
        x: (clip.width - width) / 2; y: 136
        width: line.implicitWidth + 36; height: 42
        radius: height / 2
        opacity: Math.max(0, (clip.t - 0.55) / 0.45)
        color: Theme.panelEdge
        Box {
            anchors.fill: parent; anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
        }
        GlowLabel {
            id: line
            anchors.fill: parent
            fontFamily: Theme.extraBold
            fontSize: 20
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 2 })
            text: qsTranslate("cards", "game_over_text")
        }
    }
}
