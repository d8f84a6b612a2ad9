import QtQuick
import Caldmere

// The tablet's power-up bar: the bar's button over its timeline, the bar's text on the capsule,
// the offered power-up's name beneath it, the free-power-ups ribbon and the first-run hint. Its
// states give no content of their own: the timeline's frames and the bar's fields show it all.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 200
    implicitHeight: 68
    state: "warmup"
    states: [
        State { name: "warmup" },
        State { name: "cooldown" },
        State { name: "ready" },
        State { name: "sell" }
    ]

    PowerupBarButton {
        id: button
        objectName: "powerUpProgressBar"
        width: 200; height: 48
        linkageName: "BPowerupProgressBar"
        scale: pressed ? 0.96 : 1
        onUiClick: skin.hostComponent.onProgressBarClick()
    }
    DropShadowLabel {
        objectName: "powerLabel"
        x: 16; y: 7
        width: 140; height: 34
        scale: button.scale
        text: skin.hostComponent ? skin.hostComponent.powerUpText : ""
        color: Theme.white
        fontFamily: "MikadoUltra"
        fontSize: 20
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ shadowColor: Theme.ink, distance: 2, blurXY: 2, angle: 90, strength: 2 })
    }
    OutlinedLabel {
        objectName: "chooseLabel"
        visible: skin.state === "ready"
        y: 48
        width: 200; height: 20
        text: skin.hostComponent ? skin.hostComponent.displayPowerUpName : ""
        color: Theme.gold
        fontSize: 15
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    SymbolVisualElement {
        objectName: "freePowerUpsElement"
        x: 30; y: -24
        width: 110; height: 30
        linkageName: "BFreePowerUps"
        visible: false
    }
    Item {
        objectName: "tutorialGroup"
        visible: skin.hostComponent ? skin.hostComponent.tutorialVisible : false
        y: 72
        width: 200; height: 52
        Panel { anchors.fill: parent }
        OutlinedLabel {
            objectName: "powerupTutorialElement"
            anchors.fill: parent
            anchors.margins: 8
            text: qsTranslate("game", "powerup_bar_component_tutorial")
            fontSize: 15
            fit: true
            wordWrap: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
