import QtQuick
import Caldmere

// One counter of the status panel: a gold number over its caption.
Column {
    id: counter
    property alias count: number.text
    property alias caption: captionLabel.text
    property alias countObjectName: number.objectName
    property alias captionObjectName: captionLabel.objectName
    property int countSize: 30
    property int captionSize: 14
    property real columnWidth: 80
    spacing: -2
    GlowLabel {
        id: number
        width: counter.columnWidth; height: counter.countSize + 6
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "heavy"
        fontSize: counter.countSize
        color: Theme.gold
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
    }
    GlowLabel {
        id: captionLabel
        width: counter.columnWidth; height: counter.captionSize + 6
        fit: true
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "extraBold"
        fontSize: counter.captionSize
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
    }
}
