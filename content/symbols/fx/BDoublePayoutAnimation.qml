import QtQuick
import Caldmere

// Double payout lands on the card; it stops at frame 28 and asks to be taken away.
Clip {
    id: clip
    width: 448; height: 543
    totalFrames: 28
    CardBanner {
        frame: clip.currentFrame
        color: "#FFC629"
        text: qsTranslate("cards", "card_overlay_double_payout")
        burst: true
    }
}
