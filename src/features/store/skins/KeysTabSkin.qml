import QtQuick
import Caldmere

// The keys tab: the header and the note on what keys open, the row of key packages priced in
// coins, and the button that asks friends for keys.
Item {
    id: skin
    property var hostComponent
    readonly property bool compact: height < 450
    implicitWidth: 832; implicitHeight: 554

    GlowLabel {
        objectName: "purchaseHeaderLabel"
        x: 8; y: 6
        width: parent.width * 0.5; height: skin.compact ? 24 : 30
        fit: true
        fontFamily: "heavy"
        fontSize: skin.compact ? 19 : 24
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("store", "keys_header")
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
        text: qsTranslate("store", "keys_unlock_note")
    }
    ListView {
        objectName: "packageList"
        y: skin.compact ? 34 : 44
        width: Math.min(parent.width, count * 134 - 8)
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(330, parent.height - y - request.height - (skin.compact ? 12 : 24))
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: skin.hostComponent && skin.hostComponent.packages ? skin.hostComponent.packages : []
        delegate: KeysPackageIR {
            height: ListView.view.height
            itemIndex: index
            data: modelData
        }
    }
    LabelButton {
        id: request
        objectName: "requestButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 4
        width: 260; height: 46
        buttonStyle: "tertiary"
        fontSize: 18
        enabled: skin.hostComponent ? skin.hostComponent.isRequestGiftEnabled : false
        label: qsTranslate("store", "keys_request_button")
        onUiClick: skin.hostComponent.onRequestClickHandler()
    }
}
