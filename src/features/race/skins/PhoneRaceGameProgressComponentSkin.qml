import QtQuick
import Caldmere

// The player's race on a phone, beside the chat button: the place over the power-up button and the
// track of nine posts down the right edge. A power-up used on the player covers the strip with its
// picture and effect.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 64; implicitHeight: 128

    Panel { anchors.fill: parent }
    OutlinedLabel {
        objectName: "placeLabel"
        x: 4; y: 4
        width: 36; height: 24
        fit: true
        fontSize: 20
        outlineWidth: 2
        color: Theme.gold
        text: skin.host && skin.host.currentPlace !== "" ? skin.host.currentPlace : "-"
    }
    BLabel {
        objectName: "placeCaption"
        x: 4; y: 28
        width: 36; height: 12
        fit: true
        fontSize: 10
        color: Theme.white
        text: qsTranslate("race", "race_progress_place")
    }
    RaceTrack {
        objectName: "raceTrack"
        x: 42; y: 6
        width: 18; height: 116
        steps: skin.host ? skin.host.progressUpperLimit : 9
        reached: skin.host ? skin.host.raceGameProgress : 0
    }
    MouseArea {
        objectName: "powerupReadyButton"
        x: 2; y: 46
        width: 40; height: 40
        enabled: skin.state === "ready"
        onClicked: skin.host.onPowerupReadyClick()
        Box {
            anchors.fill: parent
            radius: width / 2
            color: "#15151C"
            border.color: skin.state === "ready" ? Theme.gold : "#5A6688"
            border.width: skin.state === "ready" ? 3 : 2
        }
        SymbolVisualElement {
            objectName: "readyPowerupType"
            anchors.centerIn: parent
            width: 48; height: 48
            scale: 34 / 48
            opacity: skin.state === "ready" ? 1 : 0.35
            linkageName: skin.host ? skin.host.racePowerupType : ""
        }
    }
    BLabel {
        objectName: "powerupLabel"
        x: 2; y: 90
        width: 40; height: 30
        fit: true
        wordWrap: true
        fontSize: 10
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
            radius: 10
            color: Qt.rgba(0.55, 0.05, 0.1, 0.85)
            border.color: "#FF8C8C"; border.width: 2
        }
        SymbolVisualElement {
            objectName: "usedPowerupType"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 48; height: 48
            linkageName: "BRacePowerUpDefault"
        }
        OutlinedLabel {
            objectName: "powerupUsedLabel"
            x: 3; y: 62
            width: parent.width - 6; height: 60
            fit: true
            wordWrap: true
            fontSize: 15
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
