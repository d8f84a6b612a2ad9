import QtQuick
import Caldmere

// A card on a phone: the overlays are still frames, and every hide clears them at once.
CardFace {
    property var hostComponent
    host: hostComponent
    phone: true
    state: "normal"
}
