import QtQuick
import Caldmere

// The power-ups tab: the header and the note on what power-ups do, the row of power-up packages
// priced in coins, the nine kinds the player owns with their counts, and the button that asks
// friends for power-ups.
Item {
    id: tab
    property var hostComponent
    readonly property bool compact: height < 450
    implicitWidth: 832; implicitHeight: 554

    GlowLabel {
        objectName: "purchaseHeaderLabel"
        x: 8; y: 6
        width: parent.width * 0.5; height: tab.compact ? 24 : 30
        fit: true
        fontFamily: "heavy"
        fontSize: tab.compact ? 19 : 24
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("store", "power_ups_header")
    }
    GlowLabel {
        objectName: "unlockTreasureLabel"
        x: parent.width * 0.5; y: 10
        width: parent.width * 0.5 - 8; height: 20
        fit: true
        minimumFontSize: 9
        fontFamily: "extraBold"
        fontSize: 14
        color: Theme.gold
        horizontalAlignment: Text.AlignRight
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
        text: qsTranslate("store", "power_ups_note")
    }
    ListView {
        objectName: "packageList"
        y: tab.compact ? 32 : 42
        width: Math.min(parent.width, count * 134)
        anchors.horizontalCenter: parent.horizontalCenter
        height: owned.y - y - 8
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: tab.hostComponent && tab.hostComponent.packages ? tab.hostComponent.packages : []
        delegate: PowerUpsPackageIR {
            height: ListView.view.height
            itemIndex: index
            data: modelData
        }
    }
    // The kinds owned, on a dark band.
    Box {
        id: owned
        objectName: "ownedPowerUps"
        x: 8
        width: parent.width - 16; height: tab.compact ? 82 : 96
        y: request.y - height - (tab.compact ? 6 : 10)
        radius: 12
        color: Qt.rgba(0.02, 0.06, 0.2, 0.55)
        border.color: Theme.panelEdge; border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: Math.max(2, (owned.width - 9 * 70 - 16) / 8)
            scale: tab.compact ? 0.86 : 1
            Repeater {
                model: [
                    { kind: 1010, field: "singleDaubCount" }, { kind: 1011, field: "doubleDaubCount" },
                    { kind: 1012, field: "instantWinCount" }, { kind: 1013, field: "coinCount" },
                    { kind: 1014, field: "treasureChestCount" }, { kind: 1015, field: "doubleXPCount" },
                    { kind: 1016, field: "doublePayoutCount" }, { kind: 1017, field: "nextThreeBallsCount" },
                    { kind: 1018, field: "superChargedCount" }
                ]
                PowerUpIR {
                    type: modelData.kind
                    count: tab.hostComponent ? tab.hostComponent[modelData.field] : 0
                }
            }
        }
    }
    LabelButton {
        id: request
        objectName: "requestButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 4
        width: 260; height: tab.compact ? 40 : 46
        buttonStyle: "tertiary"
        fontSize: 18
        enabled: tab.hostComponent ? tab.hostComponent.isRequestGiftEnabled : false
        label: qsTranslate("store", "power_ups_request_button")
        onUiClick: tab.hostComponent.onRequestClickHandler()
    }
}
