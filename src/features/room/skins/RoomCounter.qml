import QtQuick
import Caldmere

// One counter of the status panel: a gold number over its caption. With more than one line given,
// a caption wraps at its spaces before its type shrinks.
Column {
    id: counter
    property alias count: number.text
    property alias caption: captionLabel.text
    property alias countObjectName: number.objectName
    property alias captionObjectName: captionLabel.objectName
    property int countSize: 30
    property int captionSize: 14
    property int captionLines: 1
    property real columnWidth: 80
    // The glows' blur, which the phone scales with the screen.
    property int countGlow: 3
    property int captionGlow: 3
    spacing: -2
    GlowLabel {
        id: number
        width: counter.columnWidth; height: counter.countSize + 6
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "heavy"
        fontSize: counter.countSize
        color: Theme.gold
        styles: ({ glowColor: Theme.ink, glowBlurXY: counter.countGlow, glowStrength: 3 })
    }
    GlowLabel {
        id: captionLabel
        width: counter.columnWidth
        height: counter.captionLines > 1 ? Math.ceil(counter.captionSize * 1.5 * counter.captionLines) + 6 : counter.captionSize + 6
        wordWrap: counter.captionLines > 1
        fit: true
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "extraBold"
        fontSize: counter.captionSize
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: counter.captionGlow, glowStrength: 3 })
    }
}
