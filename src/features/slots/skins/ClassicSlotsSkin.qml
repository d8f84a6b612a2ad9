import QtQuick
import Caldmere

// The slot machine's place in the game area on a tablet. The machine itself is drawn on the GPU
// layer beneath; this skin holds only its chat, beside the cabinet, shown once the reels are up.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 860; implicitHeight: 700

    ChatComponent {
        objectName: "chatComponent"
        type: "slot"
        x: 866; y: 120
        width: 220; height: 300
        visible: skin.hostComponent ? skin.hostComponent.hasFullView : false
    }
}
