import QtQuick
import Caldmere

// The phone's power-up bar: the button alone. Its timeline draws the bar 8 units inside the box,
// so the tap area reaches 8 units beyond the picture on every side.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 79
    implicitHeight: 67
    state: "warmup"
    states: [
        State { name: "warmup" },
        State { name: "cooldown" },
        State { name: "ready" },
        State { name: "sell" }
    ]

    PowerupBarButton {
        objectName: "powerUpProgressBar"
        x: -8; y: -8
        width: 95; height: 83
        linkageName: "BPowerupProgressBarMobile"
        scale: pressed ? 0.95 : 1
        onUiClick: skin.hostComponent.onProgressBarClick()
    }
}
