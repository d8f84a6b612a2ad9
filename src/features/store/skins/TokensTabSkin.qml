import QtQuick
import Caldmere

// The tokens tab: the header over the row of token packages, largest first, and the converter strip
// that turns tokens into coins; the note that a purchase ends the adverts.
Item {
    id: skin
    property var hostComponent
    readonly property bool compact: height < 450
    implicitWidth: 832; implicitHeight: 554

    GlowLabel {
        objectName: "purchaseHeaderLabel"
        x: 8; y: 6
        width: parent.width * 0.6; height: skin.compact ? 24 : 30
        fit: true
        fontFamily: "heavy"
        fontSize: skin.compact ? 19 : 24
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("store", "tokens_header")
    }
    GlowLabel {
        objectName: "noAdsLabel"
        x: parent.width * 0.6; y: 10
        width: parent.width * 0.4 - 8; height: 20
        fit: true
        minimumFontSize: 9
        fontFamily: "extraBold"
        fontSize: 14
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignRight
        styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
        text: qsTranslate("store", "no_ads_note")
    }
    ListView {
        objectName: "packageList"
        y: skin.compact ? 34 : 44
        width: Math.min(parent.width, count * 134 - 8)
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(330, parent.height - y - conversion.height - (skin.compact ? 8 : 16))
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: skin.hostComponent && skin.hostComponent.packages ? skin.hostComponent.packages : []
        delegate: TokensPackageIR {
            height: ListView.view.height
            itemIndex: index
            data: modelData
        }
    }
    ConverterStrip {
        id: conversion
        objectName: "conversionGroup"
        x: 0; y: parent.height - height
        width: parent.width; height: skin.compact ? 84 : 100
        compact: skin.compact
        tab: skin.hostComponent
        onSliderMoved: {
            skin.hostComponent.convertSliderChangeHandler()
            skin.hostComponent.playSliderSound()
        }
        onConvertClicked: skin.hostComponent.convertTokensButtonClickHandler()
    }
}
