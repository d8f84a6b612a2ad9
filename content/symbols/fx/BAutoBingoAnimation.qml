import QtQuick
import Caldmere

// A good call made by the auto-bingo boost; it stops at frame 33, then again at 90.
Clip {
    id: clip
    width: 448; height: 543
    totalFrames: 90
    CardBanner {
        frame: clip.currentFrame
        color: "#3D8BF0"
        text: qsTranslate("cards", "card_overlay_auto_bingo")
        burst: true
    }
}
