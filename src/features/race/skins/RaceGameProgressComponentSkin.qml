import QtQuick
import Caldmere

// The player's race on a tablet, in the room's left column: the place held, the track of nine posts
// and the power-up button, which glows and takes a tap once a power-up is ready. A power-up used on
// the player lays its picture and effect over the panel.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 108; implicitHeight: 132

    Panel { anchors.fill: parent }
    RaceFlagStripe {
        x: 6; y: 6
        width: parent.width - 12; height: 8
        cell: 4
    }
    BLabel {
        objectName: "placeCaption"
        x: 6; y: 16
        width: 60; height: 16
        fit: true
        fontSize: 12
        color: Theme.white
        text: qsTranslate("race", "race_progress_place")
    }
    OutlinedLabel {
        objectName: "placeLabel"
        x: 6; y: 30
        width: 60; height: 30
        fit: true
        fontSize: 26
        outlineWidth: 2
        color: Theme.gold
        text: skin.host && skin.host.currentPlace !== "" ? skin.host.currentPlace : "-"
    }
    RaceTrack {
        objectName: "raceTrack"
        x: 72; y: 18
        width: 28; height: 108
        steps: skin.host ? skin.host.progressUpperLimit : 9
        reached: skin.host ? skin.host.raceGameProgress : 0
    }
    // The power-up: its picture and, when ready, its name.
    MouseArea {
        objectName: "powerupReadyButton"
        x: 8; y: 64
        width: 56; height: 56
        enabled: skin.state === "ready"
        onClicked: skin.host.onPowerupReadyClick()
        Box {
            anchors.fill: parent
            radius: width / 2
            color: "#15151C"
            border.color: skin.state === "ready" ? Theme.gold : "#5A6688"
            border.width: skin.state === "ready" ? 4 : 2
        }
        SymbolVisualElement {
            objectName: "readyPowerupType"
            anchors.centerIn: parent
            width: 48; height: 48
            opacity: skin.state === "ready" ? 1 : 0.35
            linkageName: skin.host ? skin.host.racePowerupType : ""
        }
    }
    BLabel {
        objectName: "powerupLabel"
        x: 2; y: 118
        width: 68; height: 13
        fit: true
        fontSize: 11
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
        visible: skin.state === "ready"
        text: skin.host ? skin.host.powerupText : ""
    }
    Item {
        objectName: "overlayGroup"
        anchors.fill: parent
        visible: false
        Box {
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.rgba(0.55, 0.05, 0.1, 0.82)
            border.color: "#FF8C8C"; border.width: 2
        }
        SymbolVisualElement {
            objectName: "usedPowerupType"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            width: 48; height: 48
            linkageName: "BRacePowerUpDefault"
        }
        OutlinedLabel {
            objectName: "powerupUsedLabel"
            x: 4; y: 74
            width: parent.width - 8; height: 44
            fit: true
            wordWrap: true
            fontSize: 18
            outlineWidth: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white
            text: skin.host ? skin.host.powerupUsedText : ""
        }
    }

    states: [
        State { name: "progress" },
        State { name: "ready" }
    ]
}
