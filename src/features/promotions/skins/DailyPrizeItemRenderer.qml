import QtQuick
import Caldmere

// One row of the winner list: the prize's picture on a gold burst and its name beneath. The row
// grows in once its content shows.
Item {
    id: row
    property var reward
    property bool allVisible: true
    width: 220; height: 210

    Item {
        id: content
        anchors.fill: parent
        visible: row.allVisible
        transformOrigin: Item.Center
        Burst {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 170; height: 170
        }
        BitmapLoaderVisualElement {
            objectName: "element"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 35
            width: 100; height: 100
            url: row.reward ? row.reward.image_url : ""
        }
        OutlinedLabel {
            objectName: "amountLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 172
            width: parent.width; height: 34
            fit: true
            fontFamily: "heavy"
            fontSize: 24
            outlineWidth: 3
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            text: row.reward ? row.reward.name : ""
        }
        NumberAnimation on scale {
            id: grow
            objectName: "scale"
            from: 0.4; to: 1; duration: 350
            easing.type: Easing.OutBack
        }
    }
}
