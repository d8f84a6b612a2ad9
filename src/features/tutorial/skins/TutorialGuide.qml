import QtQuick
import Caldmere

// The tutorial's guide: a cheerful tour guide in a blue cap with a gold badge, drawn from plain
// shapes. The pose names the arms: talking (both hands up, the number a different mouth), pointing
// right, up-right or up-left.
Item {
    id: guide
    property string pose: ""
    readonly property bool pointing: pose.indexOf("Point") >= 0
    readonly property real armAngle: pose === "BGuidePointRight" ? -90
                                     : pose === "BGuidePointUpRight" ? -135
                                     : pose === "BGuidePointUpLeft" ? 135 : 0
    visible: pose !== ""
    implicitWidth: 150
    implicitHeight: 200

    // The body: a blue jacket with a gold scarf.
    Box {
        x: 30; y: 108; width: 90; height: 92
        radius: 36
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.blue }
            GradientStop { position: 1.0; color: "#1D3F94" }
        }
        border.color: Theme.ink; border.width: 3
    }
    Box { x: 52; y: 108; width: 46; height: 16; radius: 8; color: Theme.gold; border.color: "#B07D00"; border.width: 2 }
    // Arms: the left waves while talking, the right points.
    Box {
        x: 24; y: 126; width: 16; height: 54; radius: 8
        color: Theme.blue; border.color: Theme.ink; border.width: 3
        transformOrigin: Item.Top
        rotation: guide.pointing ? 20 : 150
    }
    Box {
        x: 110; y: 126; width: 16; height: 60; radius: 8
        color: Theme.blue; border.color: Theme.ink; border.width: 3
        transformOrigin: Item.Top
        rotation: guide.pointing ? guide.armAngle : -150
        Box { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 10; width: 20; height: 20; radius: 10; color: "#F6C9A0"; border.color: Theme.ink; border.width: 2 }
    }
    // The head with a friendly face.
    Box {
        id: head
        x: 33; y: 26; width: 84; height: 84; radius: 42
        color: "#F6C9A0"; border.color: Theme.ink; border.width: 3
        Box { x: 22; y: 34; width: 10; height: 13; radius: 5; color: Theme.ink }
        Box { x: 52; y: 34; width: 10; height: 13; radius: 5; color: Theme.ink }
        Box { x: 14; y: 50; width: 12; height: 8; radius: 4; color: "#F39A8E"; opacity: 0.7 }
        Box { x: 58; y: 50; width: 12; height: 8; radius: 4; color: "#F39A8E"; opacity: 0.7 }
        // The mouth: open while talking, a smile otherwise.
        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            width: guide.pose === "BGuideTalking02" ? 16 : 26
            height: guide.pointing ? 6 : 13
            radius: height / 2
            color: "#9E2B3A"
        }
    }
    // The cap and its gold badge.
    Box { x: 28; y: 22; width: 94; height: 30; radius: 14; color: "#1D3F94"; border.color: Theme.ink; border.width: 3 }
    Box { x: 60; y: 6; width: 56; height: 26; radius: 13; color: Theme.blue; border.color: Theme.ink; border.width: 3 }
    Box { x: 80; y: 12; width: 14; height: 14; radius: 7; color: Theme.gold; border.color: "#B07D00"; border.width: 2 }
}
