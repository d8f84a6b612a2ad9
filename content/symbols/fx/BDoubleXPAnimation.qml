import QtQuick
import Caldmere

// Double XP lands on the card; it stops at frame 30 and asks to be taken away.
Clip {
    id: clip
    width: 448; height: 543
    totalFrames: 30
    CardBanner {
        frame: clip.currentFrame
        color: "#3D8BF0"
        text: qsTranslate("cards", "card_overlay_double_xp")
        burst: true
    }
}
