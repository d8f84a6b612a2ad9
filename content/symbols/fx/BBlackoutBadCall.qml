import QtQuick
import Caldmere

// A bad call in a blackout room, where only the full card wins.
Clip {
    id: clip
    width: 448; height: 543
    totalFrames: 30
    CardBanner {
        frame: clip.currentFrame
        color: "#D03CCD"
        text: qsTranslate("cards", "card_overlay_blackout_bad_call")
        burst: false
    }
}
