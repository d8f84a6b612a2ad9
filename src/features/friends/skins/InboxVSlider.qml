import QtQuick
import Caldmere

// The inbox list's vertical scroll bar: a slim dark track and a gold thumb that follows the list
// and drags it. It hides while everything fits.
Item {
    id: bar
    property Flickable target
    readonly property real span: target ? Math.max(1, target.contentHeight - target.height) : 1
    readonly property bool needed: target ? target.contentHeight > target.height + 1 : false
    width: 14
    visible: needed

    Box {
        objectName: "InboxVSliderTrackSkin"
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0, 0.1, 0.3, 0.7)
        border.color: Qt.rgba(0.44, 0.61, 0.94, 0.5); border.width: 1
    }
    Box {
        id: thumb
        objectName: "InboxVSliderThumbSkin"
        x: 1
        width: parent.width - 2
        height: bar.target ? Math.max(11, bar.height * bar.target.height / Math.max(bar.target.height, bar.target.contentHeight)) : 11
        y: bar.target ? (bar.height - height) * Math.min(1, Math.max(0, bar.target.contentY / bar.span)) : 0
        radius: width / 2
        color: drag.pressed ? Qt.darker(Theme.gold, 1.15) : Theme.gold
        border.color: "#B07A00"; border.width: 1
        MouseArea {
            id: drag
            anchors.fill: parent
            anchors.margins: -6
            property real grab: 0
            onPressed: (mouse) => grab = mouse.y
            onPositionChanged: (mouse) => {
                if (!bar.target) return
                const room = Math.max(1, bar.height - thumb.height)
                const top = Math.min(room, Math.max(0, thumb.y + mouse.y - grab))
                bar.target.contentY = bar.span * top / room
            }
        }
    }
}
