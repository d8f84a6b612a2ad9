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

    // A fat gold arrow inside a dark rim, pointing left along the line 20 below its own origin,
    // from its tail by the origin to its tip about 50 out, 40 wide; it turns about its origin and
    // bobs along its line towards what it points at.
    component Arrow: Item {
        width: 0; height: 0
        transformOrigin: Item.TopLeft
        // Where it points from and to, in its own terms.
        readonly property point tail: Qt.point(-1 - reach, 20)
        readonly property point tip: Qt.point(-49.4 - reach, 20)
        readonly property real reach: 8 + 8 * pointer.bob
        Item {
            x: -59 - parent.reach; y: 0
            width: 60; height: 40
            Repeater {
                model: [{ grow: 3, tone: Theme.ink }, { grow: 0, tone: Theme.gold }]
                Item {
                    anchors.fill: parent
                    Box {
                        x: 26 - modelData.grow; y: 12 - modelData.grow
                        width: 32 + modelData.grow; height: 16 + 2 * modelData.grow
                        radius: 3
                        color: modelData.tone
                    }
                    Item {
                        x: 2 - modelData.grow; y: -modelData.grow
                        width: 28 + modelData.grow; height: 40 + 2 * modelData.grow
                        clip: true
                        Box {
                            x: parent.width - width / 2; y: (parent.height - height) / 2
                            width: parent.height * 0.72; height: width
                            rotation: 45
                            radius: 3
                            color: modelData.tone
                        }
                    }
                }
            }
            Box { x: 33; y: 15; width: 22; height: 4; radius: 2; color: Qt.rgba(1, 1, 1, 0.6) }
        }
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
    // Both lean in over the ring from above.
    Arrow {
        x: 31.3; y: 9.6
        rotation: -110
    }
    Sparkle {
        x: 95; y: 20
        width: 22; height: 22
        opacity: 0.5 + 0.5 * pointer.bob
    }
    Arrow {
        x: 141.1; y: -4.1
        rotation: -70
    }
}
