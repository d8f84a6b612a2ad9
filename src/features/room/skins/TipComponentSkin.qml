import QtQuick
import Caldmere

// The tip panel: a badge with the tip's sign and the hint beside it, in white type with a drop
// shadow on a dark band. A tap anywhere shows the next tip.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 400; implicitHeight: 84

    Panel {
        anchors.fill: parent
        topColor: "#173A8A"
        bottomColor: "#0A1B4D"
    }
    SymbolVisualElement {
        objectName: "backgroundElement"
        linkageName: "BTipBackground"
        x: 10; y: 10
        width: 64; height: 64
    }
    DropShadowLabel {
        objectName: "message"
        x: 84; y: 8
        width: parent.width - 96; height: parent.height - 16
        wordWrap: true
        fit: true
        verticalAlignment: Text.AlignVCenter
        fontFamily: "bold"
        fontSize: 17
        color: Theme.white
        text: hostComponent.message
    }
    MouseArea {
        anchors.fill: parent
        onClicked: hostComponent.onMessageClick()
    }
}
