import QtQuick
import Caldmere

// The end-of-game popup: a ribbon, the burst of the round's end behind the frame on show, and a
// band with the four counters that count up what the frames pay. The celebration frame is built
// with the skin; the other frames are put into `frameHolder` by the popup.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    // A phone's screen holds the whole popup: the ribbon comes inside and the frames move down. It
    // stays within the popups' margin of the screen, so that it is drawn at its own size, not
    // shrunk to fit (a shrunk panel shows the seams of its boxes as a second frame line).
    readonly property bool phone: host ? host.isPhone : false
    // On a phone the frames start under the ribbon's tails, so that a frame's title never meets it.
    readonly property int frameTop: phone ? ribbon.y + ribbon.height + 4 : 40
    readonly property int frameHeight: phone ? band.y - 4 - frameTop : height - 120
    implicitWidth: phone ? 780 : 825
    implicitHeight: phone ? 460 : 500

    Panel {
        anchors.fill: parent
    }
    SymbolVisualElement {
        objectName: "endGameFlow"
        x: (parent.width - 420) / 2
        y: 20
        linkageName: "BEndGameFlow"
    }
    Ribbon {
        id: ribbon
        objectName: "titleRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: skin.phone ? 4 : -22
        width: 360
        text: skin.state === "treasureChest" ? qsTranslate("popup", "eog_popup_title_chests")
                                             : qsTranslate("popup", "eog_popup_title")
    }

    EOGCelebrationFrameComponent {
        objectName: "celebrationFrameComponent"
        x: 20; y: skin.frameTop
        width: parent.width - 40
        height: skin.frameHeight
        visible: skin.state === "celebration"
    }
    Item {
        objectName: "frameHolder"
        x: 20; y: skin.frameTop
        width: parent.width - 40
        height: skin.frameHeight
    }

    // The round's running totals.
    Box {
        id: band
        x: 24
        y: parent.height - (skin.phone ? 60 : 70)
        width: parent.width - 48; height: skin.phone ? 52 : 56
        radius: height / 2
        color: Qt.rgba(0, 0.1, 0.3, 0.6)
        border.color: Theme.panelEdge; border.width: 2
        OutlinedLabel {
            objectName: "totalsLabel"
            x: 18; y: (band.height - height) / 2
            width: skin.phone ? 118 : 130; height: 40
            fit: true
            fontSize: 20
            outlineWidth: 2
            color: Theme.gold
            text: qsTranslate("popup", "eog_popup_totals")
        }
        Row {
            x: skin.phone ? 142 : 156; y: (band.height - 46) / 2
            spacing: skin.phone ? 6 : 12
            PayoutFigure {
                symbol: "BXpIcon"; labelName: "xpLabel"
                amount: skin.host ? skin.host.xp : 0
            }
            PayoutFigure {
                symbol: "BCoinsIcon"; labelName: "coinsLabel"
                amount: skin.host ? skin.host.coins : 0
            }
            PayoutFigure {
                symbol: "BTokensIcon"; labelName: "tokensLabel"
                amount: skin.host ? skin.host.tokens : 0
            }
            PayoutFigure {
                width: 110
                symbol: "BPowerupsIcon"; labelName: "powerUpsLabel"
                amount: skin.host ? skin.host.powerUps : 0
            }
        }
    }

    states: [
        State { name: "celebration" },
        State { name: "treasureChest" },
        State { name: "achievement" },
        State { name: "levelup" }
    ]
}
