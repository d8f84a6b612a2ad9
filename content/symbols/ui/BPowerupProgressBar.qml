import QtQuick
import Caldmere

// The tablet's power-up bar: a dark capsule that fills with gold as daubs charge it, a shine
// running along the fill between two charge steps, the offered power-up's badge at its end when
// ready, and a blue drain during the cooldown. Every part is a function of the frame (the clip's
// look); the ready frames are labelled with the power-ups' display names.
PowerupProgressClip {
    id: bar
    width: 200; height: 48
    labels: ({ [qsTranslate("global", "global_single_daub")]: 48,
               [qsTranslate("global", "global_double_daub")]: 55,
               [qsTranslate("global", "global_instant_win")]: 62,
               [qsTranslate("global", "global_coin_square")]: 69,
               [qsTranslate("global", "global_treasure_chest")]: 76,
               [qsTranslate("global", "global_double_xp")]: 83,
               [qsTranslate("global", "global_double_payout")]: 90,
               [qsTranslate("global", "global_next_balls")]: 97,
               [qsTranslate("global", "global_super_charged")]: 104,
               "null": 111 })
    readonly property real u: width / 200
    readonly property color fillColor: bar.cooling ? Theme.blue : Theme.gold

    // The capsule and its fill.
    Box {
        id: track
        x: 2 * bar.u; y: 7 * bar.u
        width: 176 * bar.u; height: 34 * bar.u
        radius: height / 2
        color: Theme.ink
        border.color: Theme.panelEdge
        border.width: 2 * bar.u
        Box {
            id: charge
            x: 3 * bar.u; y: 3 * bar.u
            height: parent.height - 6 * bar.u
            width: Math.max(height, (parent.width - 6 * bar.u) * bar.fill)
            visible: bar.fill > 0
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(bar.fillColor, 1.4) }
                GradientStop { position: 0.55; color: bar.fillColor }
                GradientStop { position: 1.0; color: Qt.darker(bar.fillColor, 1.3) }
            }
            // The gloss band on the fill.
            Box {
                x: parent.radius * 0.6; y: 2 * bar.u
                width: Math.max(0, parent.width - parent.radius * 1.2); height: parent.height * 0.34
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.35)
            }
            // The shine at the leading edge while the fill grows.
            Box {
                x: parent.width - width
                width: parent.height; height: parent.height
                radius: width / 2
                color: Theme.white
                opacity: 0.7 * bar.flash
            }
        }
        // The notches of a normal room's three daubs.
        Repeater {
            model: 2
            Rectangle {
                x: 3 * bar.u + (track.width - 6 * bar.u) * (index + 1) / 3 - width / 2
                y: 6 * bar.u
                width: 2 * bar.u; height: track.height - 12 * bar.u
                color: Qt.rgba(0, 0.1, 0.3, 0.35)
                visible: !bar.cooling && !bar.ready
            }
        }
    }

    // The badge at the end: rays behind a ready power-up.
    Burst {
        visible: bar.ready && bar.readyKind !== -1
        x: 136 * bar.u; y: -16 * bar.u
        width: 80 * bar.u; height: 80 * bar.u
        rotation: 15
    }
    PowerupBadge {
        x: 152 * bar.u; y: 0
        width: 48 * bar.u; height: 48 * bar.u
        kind: bar.ready ? bar.readyKind : 0
        opacity: bar.cooling ? 0.75 : 1
    }
}
