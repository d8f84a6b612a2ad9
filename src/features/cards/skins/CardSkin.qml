import QtQuick
import Caldmere

// A card on a tablet: its effects play, and a judged call stays shown until the card is dealt
// again or restored.
CardFace {
    property var hostComponent
    host: hostComponent
    state: "normal"
}
