import QtQuick
import Caldmere

// The phone's power-up bar: a square gold-rimmed button whose face fills from the bottom as daubs
// charge it, with the bolt or the offered power-up's badge in the middle and a blue drain during
// the cooldown. It is drawn 8 units inside its box, so that the box is a larger target than the
// picture. Every part is a function of the frame; the ready frames carry the display names.
PowerupProgressClip {
    id: bar
    width: 95; height: 83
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
    readonly property real u: width / 95
    readonly property color fillColor: bar.cooling ? Theme.blue : Theme.gold

    Box {
        id: face
        x: 8 * bar.u; y: 8 * bar.u
        width: 79 * bar.u; height: 67 * bar.u
        radius: 17 * bar.u
        color: Theme.ink
        border.color: bar.ready && bar.readyKind !== -1 ? Theme.gold : Theme.panelEdge
        border.width: 3 * bar.u
        clip: true
        // The charge rises from the bottom.
        Box {
            x: 3 * bar.u
            width: parent.width - 6 * bar.u
            height: (parent.height - 6 * bar.u) * bar.fill
            y: parent.height - 3 * bar.u - height
            radius: 14 * bar.u
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(bar.fillColor, 1.4) }
                GradientStop { position: 1.0; color: Qt.darker(bar.fillColor, 1.25) }
            }
            Box {
                width: parent.width; height: Math.min(parent.height, 8 * bar.u)
                radius: height / 2
                color: Theme.white
                opacity: 0.7 * bar.flash
            }
        }
        // The gloss band over everything.
        Box {
            x: 8 * bar.u; y: 4 * bar.u
            width: parent.width - 16 * bar.u; height: parent.height * 0.28
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.18)
        }
    }
    Burst {
        visible: bar.ready && bar.readyKind !== -1
        anchors.centerIn: face
        width: 74 * bar.u; height: 74 * bar.u
        rotation: 15
    }
    PowerupBadge {
        anchors.centerIn: face
        width: 44 * bar.u; height: 44 * bar.u
        kind: bar.ready ? bar.readyKind : 0
        opacity: bar.cooling ? 0.75 : 1
    }
}
