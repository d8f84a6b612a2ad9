import QtQuick
import Caldmere

// The prize wheel: a gold rim with studs around eight wedges, each wedge a slice group with its
// prize's picture near the rim and its amount along the slice toward the hub. Slice i lies
// 45 * i degrees clockwise from slice 0, which points to three o'clock, so at rotation 0 slice 6
// is at the top, under the pointer. The component turns the whole skin; nothing here moves of
// itself but a winning slice's glow.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 340
    implicitHeight: 340

    states: [State { name: "stop" }, State { name: "ready" }, State { name: "run" }, State { name: "result" }]

    Item {
        id: container
        objectName: "container"
        anchors.fill: parent

        Box {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE27A" }
                GradientStop { position: 0.5; color: Theme.gold }
                GradientStop { position: 1.0; color: "#C98A00" }
            }
            border.color: "#8A5A00"
            border.width: 3
        }
        Repeater {
            model: 16
            Box {
                width: 10; height: 10; radius: 5
                color: index % 2 ? "#FFF8E3" : "#FF8F3A"
                border.color: "#8A5A00"; border.width: 1
                x: container.width / 2 - 5 + (container.width / 2 - 9) * Math.cos(index * Math.PI / 8)
                y: container.height / 2 - 5 + (container.height / 2 - 9) * Math.sin(index * Math.PI / 8)
            }
        }
        Item {
            id: face
            anchors.fill: parent
            anchors.margins: 18

            PrizeSlice { objectName: "sliceGroup0"; index: 0; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
            PrizeSlice { objectName: "sliceGroup1"; index: 1; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
            PrizeSlice { objectName: "sliceGroup2"; index: 2; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
            PrizeSlice { objectName: "sliceGroup3"; index: 3; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
            PrizeSlice { objectName: "sliceGroup4"; index: 4; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
            PrizeSlice { objectName: "sliceGroup5"; index: 5; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
            PrizeSlice { objectName: "sliceGroup6"; index: 6; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
            PrizeSlice { objectName: "sliceGroup7"; index: 7; wheelAngle: skin.hostComponent ? skin.hostComponent.rotation : 0 }
        }
    }
}
