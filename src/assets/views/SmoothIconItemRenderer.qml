import QtQuick
import Caldmere

// A list item of an icon and a label whose icon is drawn smoothed at high quality, so that small
// pictures scaled down (the 50 by 50 avatars of the guest sign-up) stay clean. The icon is a
// compiled-in or cached picture, never an address from outside.
Item {
    id: root
    property url icon
    property string label

    implicitWidth: 50
    implicitHeight: label.length > 0 ? 50 + caption.implicitHeight : 50

    Image {
        objectName: "icon"
        width: 50
        height: 50
        anchors.horizontalCenter: parent.horizontalCenter
        source: root.icon
        sourceSize: Qt.size(100, 100)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }

    Text {
        id: caption
        objectName: "label"
        y: 52
        width: root.width
        visible: root.label.length > 0
        text: root.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Theme.white
        font.family: Theme.bold
        font.weight: Theme.boldWeight
        font.pixelSize: 14
    }
}
