import QtQuick
import Caldmere

// One ball of the strip: the shared picture of its column and its number on the white face. The
// element stands at the ball's centre line; the picture reaches out to the left by the offset.
Item {
    id: skin
    property var hostComponent
    readonly property bool phone: hostComponent ? hostComponent.isPhone : false
    implicitWidth: phone ? 30 : 26; implicitHeight: phone ? 56 : 52

    function getHorizontalOffset() { return -26 }
    function getVerticalOffset() { return 50 }
    function getPhoneOffset() { return phone ? 4 : 0 }

    // The cached drawing covers the whole ball, which reaches past the element's left edge.
    Item {
        x: skin.getHorizontalOffset() - skin.getPhoneOffset() / 2
        width: skin.height; height: skin.height
        layer.enabled: true
        BitmapViewer {
            objectName: "ballImage"
            anchors.fill: parent
            image: skin.hostComponent.ballImage
            imageScale: skin.hostComponent.scaleInversion
        }
        GlowLabel {
            objectName: "number"
            y: parent.height * 0.2
            width: parent.width; height: parent.height * 0.6
            text: skin.hostComponent.num
            color: Theme.ink
            fontFamily: "MikadoUltra"
            fontSize: skin.phone ? 24 : 22
            fit: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            styles: ({ glowStrength: 0 })
        }
    }
}
