import QtQuick

// The display's layers. Screens lie at the bottom, popups above them, and the overlay on top.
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
    Item { objectName: "screens"; anchors.fill: parent }
    Item { objectName: "popups"; anchors.fill: parent }
    Item { objectName: "overlay"; anchors.fill: parent }
}
