import QtQuick
import Caldmere

// A bad call: the red banner drops in; on phones it stands still at frame 21.
Clip {
    id: clip
    width: 448; height: 543
    totalFrames: 30
    CardBanner {
        frame: clip.currentFrame
        color: "#F32948"
        text: qsTranslate("cards", "card_overlay_bad_call")
        burst: false
    }
}
