import QtQuick
import Caldmere

// Friends together: three round faces side by side, the middle one larger, on blue discs.
Item {
    width: 220; height: 96
    Repeater {
        model: [
            { x: 8, size: 70, face: "\uD83D\uDC3C", tint: Theme.columns[2] },
            { x: 138, size: 70, face: "\uD83D\uDC38", tint: Theme.columns[0] },
            { x: 62, size: 90, face: "\uD83E\uDD8A", tint: Theme.columns[3] }
        ]
        Box {
            x: modelData.x
            y: (96 - modelData.size) / 2
            width: modelData.size; height: width
            radius: width / 2
            color: Theme.white
            Box {
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.lighter(modelData.tint, 1.3) }
                    GradientStop { position: 1.0; color: modelData.tint }
                }
            }
            Text {
                anchors.centerIn: parent
                text: modelData.face
                font.family: "Noto Color Emoji"
                font.pixelSize: modelData.size * 0.56
            }
        }
    }
}
