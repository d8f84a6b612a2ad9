import QtQuick
import Caldmere

// The share box: ticked while the level-up will be posted for friends to see.
Row {
    id: box
    property bool ticked: true
    signal toggled()
    spacing: 10
    MouseArea {
        objectName: "checkBox"
        width: 40; height: 40
        onClicked: box.toggled()
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 8
            color: Theme.cardCream
            border.color: Theme.ink; border.width: 3
        }
        Box {
            visible: box.ticked
            anchors.centerIn: parent
            width: 18; height: 18; radius: 4
            color: Theme.goGreen
        }
    }
    OutlinedLabel {
        objectName: "shareLabel"
        width: 250; height: 40
        fit: true
        fontSize: 19
        outlineWidth: 2
        text: qsTranslate("popup", "level_up_share")
    }
}
