import QtQuick
import Caldmere

// A good call: the BINGO! banner bursts in and holds; it stops at frame 33, then again at 90.
Clip {
    id: clip
    width: 448; height: 543
    totalFrames: 90
    CardBanner {
        frame: clip.currentFrame
        color: "#4FC12E"
        text: qsTranslate("cards", "card_overlay_bingo")
        burst: true
    }
}
