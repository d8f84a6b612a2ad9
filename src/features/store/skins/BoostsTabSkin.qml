import QtQuick
import Caldmere

// The boosts tab: the header and two notes, then one row per boost, the daub alert's packages
// above auto-bingo's, each row under its own title. On the phone the header and the notes start
// below the top of the store's inner panel and end short of its right border.
Item {
    id: skin
    property var hostComponent
    readonly property bool compact: height < 450
    readonly property real headerTop: compact ? 14 : 0
    readonly property real notesRight: compact ? 20 : 8
    // On the phone the notes take all the row right of the one-word header, so that both read at
    // their whole 14 px in every language; on tablets they start at the middle.
    readonly property real notesLeft: compact ? 200 : width * 0.5
    readonly property real rowHeight: (height - rows.y - 6) / 2 - 24
    // Wider on the phone, where the tiles are low: a running boost's time reads whole under its
    // picture.
    readonly property real tileWidth: compact ? 280 : 250
    implicitWidth: 832; implicitHeight: 554

    GlowLabel {
        objectName: "purchaseHeaderLabel"
        x: 8; y: skin.headerTop + 6
        width: skin.notesLeft - 16; height: skin.compact ? 24 : 30
        fit: true
        fontFamily: "heavy"
        fontSize: skin.compact ? 19 : 24
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("store", "boosts_header")
    }
    GlowLabel {
        objectName: "coinsCanLabel"
        x: skin.notesLeft; y: skin.headerTop + 4
        width: parent.width - skin.notesLeft - skin.notesRight; height: 18
        fit: true
        minimumFontSize: 9
        fontFamily: "extraBold"
        fontSize: 14
        color: Theme.gold
        horizontalAlignment: Text.AlignRight
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
        text: qsTranslate("store", "boosts_money_note")
    }
    GlowLabel {
        objectName: "noAdsLabel"
        x: skin.notesLeft; y: skin.headerTop + 22
        width: parent.width - skin.notesLeft - skin.notesRight; height: 18
        fit: true
        // No smaller than the tablet's smallest captions elsewhere.
        minimumFontSize: 12
        fontFamily: "extraBold"
        fontSize: 14
        color: Theme.white
        horizontalAlignment: Text.AlignRight
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
        text: qsTranslate("store", "boosts_no_ads_note")
    }
    Column {
        id: rows
        y: skin.compact ? skin.headerTop + 38 : 46
        width: parent.width
        spacing: 4
        BLabel {
            x: 12
            width: parent.width - 24; height: 20
            fit: true
            fontFamily: "heavy"
            fontSize: 16
            color: "#BFD2FF"
            text: qsTranslate("store", "boosts_daub_alert_title")
        }
        ListView {
            id: daubAlertList
            objectName: "daubAlertList"
            width: Math.min(parent.width, count * (tileWidth + 8))
            anchors.horizontalCenter: parent.horizontalCenter
            height: skin.rowHeight
            readonly property real tileWidth: skin.tileWidth
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: skin.hostComponent && skin.hostComponent.daubAlertPackages ? skin.hostComponent.daubAlertPackages : []
            delegate: DaubAlertIR {
                width: daubAlertList.tileWidth; height: ListView.view.height
                itemIndex: index
                data: modelData
            }
        }
        BLabel {
            x: 12
            width: parent.width - 24; height: 20
            fit: true
            fontFamily: "heavy"
            fontSize: 16
            color: "#BFD2FF"
            text: qsTranslate("store", "boosts_auto_bingo_title")
        }
        ListView {
            id: autoBingoList
            objectName: "autoBingoList"
            width: Math.min(parent.width, count * (tileWidth + 8))
            anchors.horizontalCenter: parent.horizontalCenter
            height: skin.rowHeight
            readonly property real tileWidth: skin.tileWidth
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: skin.hostComponent && skin.hostComponent.autoBingoPackages ? skin.hostComponent.autoBingoPackages : []
            delegate: AutoBingoIR {
                width: autoBingoList.tileWidth; height: ListView.view.height
                itemIndex: index
                data: modelData
            }
        }
    }
}
