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

    // The face (one picture of the ball and its number) covers the whole ball, which reaches past
    // the element's left edge, and is one place of the strip wide, the ball in its middle: the balls
    // of the row meet edge to edge, so that a slide repaints one band along the strip rather than a
    // piece round each ball with slivers between them (a region of many pieces costs every picture
    // under it far more to draw).
    readonly property real place: phone ? 64 : 60
    BallFace {
        x: skin.getHorizontalOffset() - skin.getPhoneOffset() / 2 - (skin.place - skin.height) / 2
        width: skin.place; height: skin.height
        smooth: false
        BitmapViewer {
            objectName: "ballImage"
            x: (parent.width - width) / 2
            width: parent.height; height: parent.height
            image: skin.hostComponent.ballImage
            imageScale: skin.hostComponent.scaleInversion
        }
        GlowLabel {
            objectName: "number"
            x: (parent.width - width) / 2
            y: parent.height * 0.2
            width: parent.height; height: parent.height * 0.6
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
