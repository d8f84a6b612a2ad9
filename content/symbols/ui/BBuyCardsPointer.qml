import QtQuick
import Caldmere

// The first-run hint that points at the buy buttons: a pulsing halo, a ring, and two gold arrows
// that bob towards the button, with a sparkle between them. Its five children are the parts a
// layout may turn: the third and the fifth are the arrows. 20 frames a bob, looping.
Clip {
    id: pointer
    width: 210; height: 140
    totalFrames: 20
    loops: true
    readonly property real bob: Math.sin((currentFrame - 1) / totalFrames * 2 * Math.PI)

    // A fat gold arrow pointing down inside a dark rim.
    component Arrow: Item {
        width: 40; height: 60
        Repeater {
            model: [{ grow: 3, tone: Theme.ink }, { grow: 0, tone: Theme.gold }]
            Item {
                anchors.fill: parent
                Box {
                    x: 12 - modelData.grow; y: 2 - modelData.grow
                    width: 16 + 2 * modelData.grow; height: 32 + modelData.grow
                    radius: 3
                    color: modelData.tone
                }
                Item {
                    x: -modelData.grow; y: 30
                    width: 40 + 2 * modelData.grow; height: 28 + modelData.grow
                    clip: true
                    Box {
                        x: (parent.width - width) / 2; y: -height / 2
                        width: parent.width * 0.72; height: width
                        rotation: 45
                        radius: 3
                        color: modelData.tone
                    }
                }
            }
        }
        Box { x: 15; y: 5; width: 4; height: 22; radius: 2; color: Qt.rgba(1, 1, 1, 0.6) }
    }

    Box {
        x: 65; y: 60
        width: 80; height: 80
        radius: 40
        color: "transparent"
        border.width: 4
        border.color: Theme.gold
        opacity: 0.25 + 0.25 * (1 - pointer.bob)
        scale: 0.85 + 0.15 * pointer.bob
    }
    Box {
        x: 85; y: 80
        width: 40; height: 40
        radius: 20
        color: Qt.rgba(1, 0.78, 0.16, 0.35)
        border.width: 3
        border.color: Theme.white
    }
    Arrow {
        x: 40; y: 8 + 8 * pointer.bob
        rotation: -20
    }
    Sparkle {
        x: 95; y: 20
        width: 22; height: 22
        opacity: 0.5 + 0.5 * pointer.bob
    }
    Arrow {
        x: 130; y: 8 + 8 * pointer.bob
        rotation: 20
    }
}
