import QtQuick
import Caldmere

// The converter slider: the groove as its track and a token as its thumb, placed along the track
// by the slider's position. The thumb's place never changes the slider's size.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 240; implicitHeight: 28
    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]
    UIButton {
        objectName: "track"
        x: 0; y: (parent.height - height) / 2
        width: parent.width; height: 16
        linkageName: "BConvertSlider"
        enabled: false
    }
    UIButton {
        objectName: "thumb"
        readonly property real travel: skin.width - width
        x: skin.hostComponent ? travel * skin.hostComponent.position : 0
        y: (parent.height - height) / 2
        width: 36; height: 36
        linkageName: "BSliderToken"
        enabled: false
    }
}
