import QtQuick
import Caldmere

// The boosts indicator of the bar: a capsule with the boost on show and the time it still runs;
// with no boost it invites to the store. A press anywhere opens the store's boosts tab.
MouseArea {
    id: skin
    property var hostComponent
    readonly property string frameName: hostComponent ? String(hostComponent.iconFrame) : "1"
    implicitWidth: 130
    implicitHeight: 40
    cursorShape: Qt.PointingHandCursor
    onClicked: if (hostComponent) hostComponent.clickHandler()

    Box {
        objectName: "background"
        x: 14; y: 4
        width: parent.width - 14; height: parent.height - 8
        radius: height / 2
        color: Theme.panelEdge
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3A1466" }
                GradientStop { position: 1.0; color: "#1A0840" }
            }
        }
    }
    Item {
        id: icon
        objectName: "icon"
        width: 34; height: parent.height
        // Frame 1 and the auto-bingo frame: a star on a purple disc; daub alerts: a bell with its count.
        Box {
            anchors.centerIn: parent
            width: 32; height: 32
            radius: 16
            color: skin.frameName.indexOf("daubAlert_") === 0 ? Theme.columns[3] : Theme.columns[4]
            border.color: Theme.white
            border.width: 2
        }
        KitShape {
            visible: skin.frameName.indexOf("daubAlert_") !== 0
            anchors.centerIn: parent
            width: 24; height: 24
            kind: KitShape.Star
            color: Theme.gold
            glowColor: "transparent"
        }
        Badge {
            visible: skin.frameName.indexOf("daubAlert_") === 0
            anchors.centerIn: parent
            implicitHeight: 22
            fill: Theme.columns[3]
            text: skin.frameName.indexOf("daubAlert_") === 0 ? skin.frameName.substring(10) : ""
        }
    }
    DropShadowLabel {
        id: label
        objectName: "label"
        x: 36; y: 11
        width: parent.width - 42; height: 20
        fit: true
        fontSize: 17
        color: Theme.white
        text: qsTranslate("navigation", "navigation_boosts_idle")
    }
    Item {
        objectName: "button"
        anchors.fill: parent
    }

    states: [
        State { name: "idle" },
        State {
            name: "active"
            // The time left takes the room up to the icon, so that 23 ч 59 мин reads at 12 px.
            PropertyChanges {
                target: label
                x: 34
                y: 13
                width: skin.width - 36
                fontSize: 14
                text: skin.hostComponent ? skin.hostComponent.timeLeftText : ""
            }
        }
    ]
}
