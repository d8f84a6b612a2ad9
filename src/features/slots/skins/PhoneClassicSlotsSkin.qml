import QtQuick
import Caldmere

// The slot machine's place in the game area on a phone: the machine is drawn on the GPU layer
// beneath; the chat's preview and panel stand at the left edge under the tournament panel, beside
// the scaled cabinet.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 800; implicitHeight: 480

    ChatComponent {
        objectName: "chatComponent"
        type: "slot"
        x: 0; y: 250
        width: 104; height: 226
        visible: skin.hostComponent ? skin.hostComponent.hasFullView : false
    }
}
