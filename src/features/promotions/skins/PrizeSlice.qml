import QtQuick
import QtQuick.Shapes
import Caldmere

// One slice group of the prize wheel: a wedge in the look its slice took (1 to 7 ordinary, 8 the
// jackpot), the prize's picture near the rim, the amount along the slice toward the hub, and a glow
// that pulses while the slice is the winner. An empty group (no prize) shows a plain wedge.
Item {
    id: group
    property int index: 0
    readonly property var looks: ["#3F9731", "#F32948", "#4A84D3", "#F65122", "#D03CCD", "#1FA5A8", "#7C4DDB", "#FFC629"]
    readonly property color look: slice.hasPrize ? looks[slice.prizeFrame - 1] : "#1D3F94"
    readonly property real radius: width / 2
    // The wheel's own turn, so that each amount can keep reading the right way up.
    property real wheelAngle: 0

    anchors.fill: parent
    rotation: 45 * index + 90

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#FFF8E3"
            strokeWidth: 2
            fillGradient: RadialGradient {
                centerX: group.radius; centerY: group.radius; centerRadius: group.radius
                focalX: group.radius; focalY: group.radius
                GradientStop { position: 0.0; color: Qt.lighter(group.look, 1.5) }
                GradientStop { position: 1.0; color: group.look }
            }
            startX: group.radius; startY: group.radius
            PathAngleArc {
                centerX: group.radius; centerY: group.radius
                radiusX: group.radius; radiusY: group.radius
                startAngle: -112.5; sweepAngle: 45
                moveToStart: false
            }
            PathLine { x: group.radius; y: group.radius }
        }
    }
    Shape {
        anchors.fill: parent
        visible: slice.winning
        ShapePath {
            strokeColor: "#FFFFFF"
            strokeWidth: 6
            fillColor: Qt.rgba(1, 1, 0.8, 0.35)
            startX: group.radius; startY: group.radius
            PathAngleArc {
                centerX: group.radius; centerY: group.radius
                radiusX: group.radius - 3; radiusY: group.radius - 3
                startAngle: -112.5; sweepAngle: 45
                moveToStart: false
            }
            PathLine { x: group.radius; y: group.radius }
        }
        SequentialAnimation on opacity {
            running: slice.winning
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.35; duration: 400 }
            NumberAnimation { from: 0.35; to: 1; duration: 400 }
        }
    }

    SpinnerSlice {
        id: slice
        objectName: "spinnerSlice"
        x: group.radius - width / 2
        y: 14
        width: 52
        height: group.radius - 40

        BitmapLoaderVisualElement {
            objectName: "element"
            anchors.horizontalCenter: parent.horizontalCenter
            y: slice.lastDay ? -8 : 0
            width: slice.lastDay ? 62 : 40
            height: width
            url: slice.pictureUrl
        }
        // The amount runs along the slice's middle: from the rim toward the hub, or from the hub
        // outward where that would read upside down (the slices on the right of the wheel). It
        // runs from under the picture to 16 units short of the slice's end, which keeps it clear
        // of the hub (35 units round, its edge 7 units beyond the slice's end).
        OutlinedLabel {
            objectName: "value"
            readonly property real upright: ((group.rotation + group.wheelAngle + 90) % 360 + 360) % 360
            x: (slice.width - width) / 2
            y: (44 + slice.height - 16) / 2 - height / 2
            width: slice.height - 16 - 44; height: 26
            rotation: upright > 90 && upright < 270 ? -90 : 90
            fit: true
            fontFamily: "heavy"
            fontSize: 22
            outlineWidth: 2
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: slice.shownAmount > 0 ? Theme.amount(slice.shownAmount) : ""
        }
    }
}
