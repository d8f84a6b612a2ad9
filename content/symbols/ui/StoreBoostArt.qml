import QtQuick
import Caldmere

// The picture of a boost package. The daub alert: a small card whose called numbers glow, with a
// bell; more glowing numbers for a higher rate. Auto-bingo: a gold ball with a lightning bolt.
Item {
    id: art
    width: 96; height: 96
    property int effect: 2050
    property int level: 1
    readonly property real u: Math.min(width, height) / 96

    Burst {
        anchors.centerIn: parent
        width: parent.width * 1.1; height: width
        opacity: 0.5 + 0.15 * art.level
    }
    // The daub alert's card.
    Box {
        visible: art.effect === 2050
        x: 14 * art.u; y: 16 * art.u
        width: 62 * art.u; height: 66 * art.u
        radius: 8 * art.u
        color: "#FFFFFF"
        border.color: Theme.ink; border.width: 2 * art.u
        Box {
            width: parent.width; height: 14 * art.u
            radius: 8 * art.u
            color: Theme.columns[0]
        }
        Grid {
            x: 6 * art.u; y: 18 * art.u
            columns: 3; spacing: 4 * art.u
            Repeater {
                model: 9
                Box {
                    width: 14 * art.u; height: 13 * art.u
                    radius: 3 * art.u
                    readonly property bool lit: [0, 4, 8, 2, 6, 1, 3, 5, 7].indexOf(index) < 1 + 2 * art.level
                    color: lit ? "#FFD84A" : "#DCE4F6"
                    border.color: lit ? "#E07B00" : "#B8C3DC"; border.width: 1.5 * art.u
                }
            }
        }
    }
    KitShape {
        visible: art.effect === 2050
        x: 58 * art.u; y: 6 * art.u
        width: 30 * art.u; height: 30 * art.u
        kind: KitShape.Star
        color: Theme.gold
    }
    // Auto-bingo's ball and bolt.
    Box {
        visible: art.effect === 2052
        anchors.centerIn: parent
        width: 70 * art.u; height: width
        radius: width / 2
        border.color: "#7A5600"; border.width: 3 * art.u
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#FFF1A8" }
            GradientStop { position: 1.0; color: "#F2A900" }
        }
        Bolt {
            anchors.centerIn: parent
            width: parent.width * 0.5; height: parent.height * 0.66
            color: "#FFFFFF"
        }
    }
}
