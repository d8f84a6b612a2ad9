import QtQuick
import Caldmere

// The second login view: one picture, the welcome dialog with its login button.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 600
    implicitHeight: 459

    SymbolVisualElement {
        objectName: "BWelcomeDialog"
        anchors.fill: parent
        linkageName: "BWelcomeLoginDialog"
    }
}
