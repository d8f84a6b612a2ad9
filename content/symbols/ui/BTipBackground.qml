import QtQuick
import Caldmere

// The picture beside a tip: one frame per tip, labelled with the tip's id, each a round badge with
// the sign of what the tip is about.
Clip {
    id: clip
    width: 64; height: 64
    readonly property var signs: ["\uD83E\uDDF0", "\uD83C\uDFA1", "\uD83C\uDCCF", "\uD83C\uDF81", "\u26A1",
        "\uD83C\uDFC6", "\uD83D\uDC4D", "\uD83C\uDF0D", "\u2B50", "\uD83D\uDD11", "\uD83D\uDD27", "\uD83D\uDCE1",
        "\uD83E\uDD16", "\uD83C\uDF37", "\uD83C\uDFEE", "\uD83E\uDD68", "\uD83C\uDFB0", "\uD83C\uDFDB"]
    totalFrames: signs.length
    labels: ({ treasure_chests: 1, dpg: 2, buy_max_cards: 3, daily_bonus: 4, charge_power_up: 5, instant_win: 6,
               like: 7, other_cities: 8, xp: 9, keys: 10, fix_cards: 11, daub_radar: 12, autobingo: 13,
               amsterdam: 14, hongkong: 15, berlin: 16, montecarlo: 17, washington: 18 })
    Box {
        anchors.fill: parent
        radius: width / 2
        color: Qt.darker(Theme.gold, 1.8)
        Box {
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE27A" }
                GradientStop { position: 1.0; color: Theme.gold }
            }
        }
    }
    Text {
        anchors.centerIn: parent
        font.family: "Noto Color Emoji"
        font.pixelSize: 34
        text: clip.signs[Math.max(0, clip.currentFrame - 1)]
    }
}
