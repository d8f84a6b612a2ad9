import QtQuick
import Caldmere

// The slots hint's prompt, the same on both layouts: a dark plate with a gold edge, the instruction and,
// unless the player's split test leaves it out, a button that takes the hint as read.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    width: 300
    height: 150

    Box {
        objectName: "background"
        anchors.fill: parent
        radius: 20
        color: Qt.rgba(0.04, 0.1, 0.29, 0.94)
        border.color: Theme.gold
        border.width: 3
        // A soft sheen along the top edge.
        Box {
            x: 10; y: 6
            width: parent.width - 20; height: parent.height * 0.3
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.08)
        }
    }
    DropShadowLabel {
        objectName: "contentLabel"
        x: 16; y: 12
        width: skin.width - 32
        height: (skin.host && skin.host.actionButtonVisible) ? skin.height - 74 : skin.height - 24
        fontFamily: "MikadoBlack"
        fontSize: 19
        color: "#FFFFFF"
        wordWrap: true
        // A longer language's lines take a smaller size rather than run over the plate.
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.text : ""
    }
    LabelButton {
        objectName: "actionButton"
        visible: skin.host ? skin.host.actionButtonVisible : false
        anchors.horizontalCenter: parent.horizontalCenter
        y: skin.height - 58
        width: 150; height: 46
        buttonStyle: "primary"
        fontSize: 20
        label: qsTranslate("tutorial", "slots_tutorial_got_it")
    }
}
