import QtQuick
import Caldmere

// A column header: a light tab behind the title and the sort arrow at its right end, turned over
// while the column sorts from low to high.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: host ? host.headerWidth : 100
    implicitHeight: 30

    Box {
        objectName: "backgroundElement"
        width: skin.host ? skin.host.headerWidth - 4 : 96
        height: parent.height
        radius: 7
        color: skin.host && skin.host.selected ? "#2E5CC8" : "#1A3A8A"
        border.color: skin.host && skin.host.selected ? Theme.gold : Theme.panelEdge
        border.width: 2
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 8; y: 3
        width: (skin.host ? skin.host.headerWidth : 100) - 36
        height: parent.height - 6
        fit: true
        fontSize: skin.host && skin.host.isPhone ? 18 : 16
        outlineWidth: 2
        text: skin.host ? skin.host.label : ""
    }
    // A downward point (a square turned on its corner, its upper half cut off), flipped while
    // the column sorts from low to high.
    Item {
        objectName: "arrowElement"
        x: (skin.host ? skin.host.headerWidth : 100) - 26
        y: (skin.height - height) / 2
        width: 14; height: 12
        clip: true
        opacity: skin.host ? skin.host.arrowOpacity : 0.8
        transform: Scale { origin.y: 6; yScale: skin.host ? skin.host.arrowScale : 1 }
        Rectangle {
            x: 2; y: -5
            width: 10; height: 10
            rotation: 45
            color: Theme.gold
        }
    }
}
