import QtQuick
import Caldmere

// The history board on phones: a small control that pops the board out over the game; a press
// anywhere else puts it away.
Item {
    property var hostComponent
    implicitWidth: 96; implicitHeight: 56
    Box {
        objectName: "background"
        anchors.fill: parent
        radius: 12
        color: Theme.panelEdge
        Box {
            anchors.fill: parent
            anchors.margins: Theme.edge
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
        }
    }
    OutlinedLabel {
        objectName: "bingoLabel"
        anchors.fill: parent
        anchors.margins: 6
        text: qsTranslate("cards", "card_history_board")
        fontFamily: "MikadoUltra"
        fontSize: 16
        fit: true
        wordWrap: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        outlineWidth: 2
    }
    Item {
        objectName: "boardGroup"
        x: 0; y: parent.height + 6
        width: 136; height: 350
        visible: false
        SymbolVisualElement {
            objectName: "BHistoryBoardBackground"
            anchors.fill: parent
            linkageName: "BHistoryBoardBackground"
        }
        Item {
            objectName: "daubLayer"
            x: 26; y: 30
            width: 104; height: 314
        }
    }
}
