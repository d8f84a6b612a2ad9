import QtQuick
import Caldmere

// No bingos left in the round; on phones it stands still at frame 20.
Clip {
    id: clip
    width: 448; height: 543
    totalFrames: 30
    CardBanner {
        frame: clip.currentFrame
        color: "#7D8699"
        text: qsTranslate("cards", "card_overlay_game_over")
        burst: false
    }
}
