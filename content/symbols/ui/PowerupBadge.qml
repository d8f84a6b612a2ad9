import QtQuick
import Caldmere

// The round badge of a power-up kind, drawn from plain shapes: the tick of the daubs, the star of
// the instant win, a coin, a chest, the doubled XP and payout, three balls, the bolt of super
// charged, and for no power-up (kind -1) the plus of buying more. `kind` 0 shows the bare bolt of
// a charging bar.
Item {
    id: badge
    property int kind: 0
    implicitWidth: 48
    implicitHeight: 48
    readonly property real u: Math.min(width, height) / 48
    readonly property color face: kind === 1010 || kind === 1011 ? Theme.columns[0]
                                : kind === 1012 ? Theme.columns[1]
                                : kind === 1013 || kind === 1016 ? "#E09A12"
                                : kind === 1014 ? "#8A4B1C"
                                : kind === 1015 ? Theme.blue
                                : kind === 1017 ? Theme.columns[2]
                                : kind === 1018 ? Theme.columns[4]
                                : kind === -1 ? Theme.goGreen : Theme.panelTop

    Box {
        anchors.fill: parent
        radius: width / 2
        border.color: Theme.ink
        border.width: 2 * badge.u
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(badge.face, 1.45) }
            GradientStop { position: 0.55; color: badge.face }
            GradientStop { position: 1.0; color: Qt.darker(badge.face, 1.35) }
        }
        // The gloss band.
        Box {
            x: parent.width * 0.18; y: parent.height * 0.08
            width: parent.width * 0.64; height: parent.height * 0.32
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.28)
        }
    }
    // Charging and super charged: the bolt.
    Bolt {
        visible: badge.kind === 0 || badge.kind === 1018
        anchors.centerIn: parent
        width: 26 * badge.u; height: 34 * badge.u
        color: badge.kind === 1018 ? Theme.white : Theme.gold
    }
    // The daubs: one tick, or two.
    GlowLabel {
        visible: badge.kind === 1010 || badge.kind === 1011 || badge.kind === -1
        anchors.fill: parent
        anchors.bottomMargin: 3 * badge.u
        text: badge.kind === 1010 ? "✓" : badge.kind === 1011 ? "✓✓" : "+"
        color: Theme.white
        fontFamily: "MikadoUltra"
        fontSize: Math.round((badge.kind === 1011 ? 20 : 30) * badge.u)
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
    }
    Sparkle {
        visible: badge.kind === 1012
        anchors.centerIn: parent
        width: 36 * badge.u; height: 36 * badge.u
        color: Theme.gold
    }
    // A coin: for the coin squares alone, and behind the doubled payout.
    Box {
        visible: badge.kind === 1013
        anchors.centerIn: parent
        width: 28 * badge.u; height: width
        radius: width / 2
        color: Theme.gold
        border.color: "#A8640E"
        border.width: 3 * badge.u
        Box {
            anchors.centerIn: parent
            width: parent.width * 0.5; height: width
            radius: width / 2
            color: "transparent"
            border.color: "#E09A12"
            border.width: 2 * badge.u
        }
    }
    // The chest: a lid, a body and a gold lock.
    Item {
        visible: badge.kind === 1014
        anchors.centerIn: parent
        width: 30 * badge.u; height: 24 * badge.u
        Box { width: parent.width; height: parent.height * 0.42; radius: 4 * badge.u; color: "#C77A32"; border.color: Theme.ink; border.width: 1.5 * badge.u }
        Box { y: parent.height * 0.38; width: parent.width; height: parent.height * 0.62; radius: 3 * badge.u; color: "#A65E22"; border.color: Theme.ink; border.width: 1.5 * badge.u }
        Box { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.28; width: 8 * badge.u; height: 9 * badge.u; radius: 2 * badge.u; color: Theme.gold; border.color: "#A8640E"; border.width: 1 }
    }
    // Doubled experience and doubled payout: "2x" over a word or a coin.
    GlowLabel {
        visible: badge.kind === 1015 || badge.kind === 1016
        x: 0; y: 5 * badge.u
        width: parent.width; height: parent.height * 0.5
        text: "2x"
        color: Theme.white
        fontFamily: "MikadoUltra"
        fontSize: Math.round(20 * badge.u)
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
    }
    GlowLabel {
        visible: badge.kind === 1015
        x: 0; y: parent.height * 0.46
        width: parent.width; height: parent.height * 0.42
        text: qsTranslate("global", "global_xp_sign")
        color: Theme.gold
        fontFamily: "MikadoUltra"
        fontSize: Math.round(17 * badge.u)
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
    }
    Box {
        visible: badge.kind === 1016
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.54
        width: 15 * badge.u; height: width
        radius: width / 2
        color: Theme.gold
        border.color: "#A8640E"
        border.width: 2 * badge.u
    }
    // Three balls in the colours of their columns.
    Row {
        visible: badge.kind === 1017
        anchors.centerIn: parent
        spacing: 1 * badge.u
        Repeater {
            model: 3
            Box {
                width: 12 * badge.u; height: width
                radius: width / 2
                color: Theme.white
                border.color: Theme.columns[index * 2]
                border.width: 3 * badge.u
            }
        }
    }
}
