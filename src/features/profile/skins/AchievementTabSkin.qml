import QtQuick
import Caldmere

// The achievements tab: the rank message and the counts at the top, then every achievement in a
// scrolling list of fixed rows with a slim scroll bar at the side.
Item {
    id: tabSkin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 772; implicitHeight: 480

    OutlinedLabel {
        objectName: "topMessageLabel"
        x: 20; y: 10
        width: parent.width - 200; height: 30
        fit: true
        minimumFontSize: tabSkin.host && tabSkin.host.isPhone ? 16 : 8
        fontSize: 20
        outlineWidth: 2
        text: tabSkin.host ? tabSkin.host.topMessage : ""
    }
    Pill {
        objectName: "tallyPill"
        x: parent.width - 170; y: 8
        width: 150; height: 34
        text: tabSkin.host ? tabSkin.host.achievementOwnedCount + "/" + tabSkin.host.achievementCount : "0/0"
    }
    ListView {
        id: list
        objectName: "achievementList"
        x: 14; y: 52
        width: parent.width - 44; height: parent.height - 62
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: tabSkin.host ? tabSkin.host.rowCount : 0
        delegate: AchievementItemRenderer {
            objectName: "achievementRow" + index
            width: list.width
            tab: tabSkin.host
            itemIndex: index
        }
    }
    // The scroll bar: a track and a thumb measured from the top of the list.
    Box {
        objectName: "achievementVSlider"
        visible: list.contentHeight > list.height
        x: parent.width - 22; y: 56
        width: 11; height: list.height - 8
        radius: 5
        color: Qt.rgba(0, 0.05, 0.2, 0.6)
        Box {
            objectName: "thumb"
            width: parent.width
            radius: 5
            y: list.visibleArea.yPosition * parent.height
            height: Math.max(11, list.visibleArea.heightRatio * parent.height)
            color: Theme.blue
            border.color: Theme.panelEdge; border.width: 1
        }
    }
}
