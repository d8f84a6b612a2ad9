import QtQuick
import Caldmere

// The slot machine's place in the game area on a tablet. The machine itself is drawn on the GPU
// layer beneath; this skin holds only its chat, in the design's left column under the tournament
// panel, beside the cabinet, shown once the reels are up.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 860; implicitHeight: 700

    ChatComponent {
        objectName: "chatComponent"
        type: "slot"
        x: 4; y: 268
        width: 150; height: 274
        visible: skin.hostComponent ? skin.hostComponent.hasFullView : false
    }
}
