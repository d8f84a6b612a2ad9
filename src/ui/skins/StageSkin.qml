import QtQuick
import Caldmere

// The display's layers. The GPU-drawn screens (the slot machine) lie at the bottom, the component
// screens above them, then popups, and the overlay on top.
Item {
    id: skin
    property var hostComponent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1D3F94" }
            GradientStop { position: 1.0; color: "#00194C" }
        }
    }
    Loader {
        anchors.fill: parent
        active: skin.hostComponent.gpuDisplayEnabled
        sourceComponent: GpuLayer { objectName: "gpuLayer" }
    }
    Item { objectName: "screens"; anchors.fill: parent }
    Item { objectName: "popups"; anchors.fill: parent }
    Item { objectName: "overlay"; anchors.fill: parent }
}
