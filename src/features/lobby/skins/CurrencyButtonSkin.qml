import QtQuick
import Caldmere

// A currency counter of the bar: the currency's picture over the end of a dark capsule, the
// amount, the change label that floats up from below, the gain glow and the green buy button.
Item {
    id: skin
    property var hostComponent
    readonly property string face: hostComponent ? hostComponent.linkageName : ""
    implicitWidth: 160
    implicitHeight: 40
    // The counter's taps go to the area the bar lays over it: what it draws stays out of the
    // search for what a press reaches.
    enabled: false

    Item {
        id: group
        anchors.fill: parent
        Item {
            id: background
            objectName: "background"
            anchors.fill: parent
            Box {
                objectName: "capsule"
                x: 14; y: 4
                width: parent.width - 14; height: parent.height - 8
                radius: height / 2
                color: Theme.panelEdge
                Box {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#000C2A" }
                        GradientStop { position: 1.0; color: Theme.panelBottom }
                    }
                }
            }
            Item {
                width: 34; height: parent.height
                NavCoinIcon { objectName: "currencyIcon"; visible: skin.face === "BCoinsBar"; anchors.centerIn: parent; width: 30; height: 30 }
                NavTokenIcon { objectName: "currencyIcon"; visible: skin.face === "BTokensBar"; anchors.centerIn: parent; width: 32; height: 23 }
                NavBoltIcon { objectName: "currencyIcon"; visible: skin.face === "BPowerupsBar"; anchors.centerIn: parent; width: 24; height: 30 }
                NavKeyIcon { objectName: "currencyIcon"; visible: skin.face === "BKeysBar"; anchors.centerIn: parent; width: 32; height: 32 }
            }
        }
        Clip {
            id: gain
            objectName: "gainAnimation"
            anchors.fill: parent
            totalFrames: 12
            Box {
                x: 14; y: 4
                width: parent.width - 14; height: parent.height - 8
                radius: height / 2
                color: "transparent"
                border.color: Theme.gold
                border.width: 3
                opacity: gain.currentFrame > 1 ? (12 - gain.currentFrame) / 10 : 0
            }
        }
        OutlinedLabel {
            id: currencyLabel
            objectName: "currencyLabel"
            x: skin.hostComponent ? skin.hostComponent.labelX : 34
            y: 4
            width: (skin.hostComponent ? skin.hostComponent.buyButtonX : 128) - x - 4
            height: parent.height - 8
            fit: true
            fontSize: skin.hostComponent ? skin.hostComponent.currencyFontSize : 20
            outlineWidth: 2
            text: skin.hostComponent ? Theme.amount(skin.hostComponent.currencyValue) : ""
        }
        DropShadowLabel {
            objectName: "currencyDelta"
            x: currencyLabel.x
            y: 40
            width: currencyLabel.width
            height: 24
            opacity: 0
            fontSize: 18
            color: skin.hostComponent ? "#" + ("000000" + skin.hostComponent.deltaColor.toString(16)).slice(-6) : "#FFFFFF"
        }
    }
    Item {
        objectName: "buyButton"
        x: skin.hostComponent ? skin.hostComponent.buyButtonX : 128
        y: 7
        width: 26; height: 26
        GlossButton {
            anchors.fill: parent
            radius: 7
            color: Theme.goGreen
        }
        Box { anchors.centerIn: parent; anchors.verticalCenterOffset: -1; width: 13; height: 4; radius: 1; color: Theme.white }
        Box { anchors.centerIn: parent; anchors.verticalCenterOffset: -1; width: 4; height: 13; radius: 1; color: Theme.white }
    }
}
