import QtQuick
import Caldmere

// The room a level opens: its picture in a gold frame with an opened lock on the corner, and its
// name under a "new city" or "new slot machine" caption.
Item {
    id: card
    property string cityName
    property string pictureUrl
    property string cityKey
    property bool slot: false
    implicitWidth: 220
    implicitHeight: 200

    OutlinedLabel {
        objectName: "unlockedCaptionLabel"
        x: 0; y: 0
        width: parent.width; height: 30
        fit: true
        fontSize: 20
        outlineWidth: 2
        color: Theme.gold
        text: card.slot ? qsTranslate("popup", "level_up_slot_unlocked")
                        : qsTranslate("popup", "level_up_city_unlocked")
    }
    Box {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: parent.width - 40; height: parent.height - 78
        radius: 12
        color: "#A87A00"
        Box {
            anchors.fill: parent
            anchors.margins: 4
            radius: 9
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#6C4BC2" }
                GradientStop { position: 1.0; color: "#F07E5A" }
            }
            CityArt {
                anchors.fill: parent
                anchors.margins: 2
                visible: !card.slot
                cityKey: card.cityKey
            }
            BitmapLoaderVisualElement {
                objectName: "levelUpIcon"
                anchors.fill: parent
                anchors.margins: 2
                ellipseWidth: 14; ellipseHeight: 14
                url: card.pictureUrl
            }
        }
        // An opened padlock: the shackle lifted off the body on one side.
        Item {
            objectName: "openLock"
            x: parent.width - 30; y: parent.height - 40
            width: 44; height: 52
            Box {
                x: 14; y: 0
                width: 26; height: 32
                radius: 13
                color: "transparent"
                border.color: "#C9CED8"; border.width: 6
            }
            Box {
                x: 0; y: 22
                width: 34; height: 28
                radius: 6
                color: "#A87A00"
                Box {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: 5
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#FFE98A" }
                        GradientStop { position: 1.0; color: "#F2A900" }
                    }
                }
                Box { x: 14; y: 9; width: 6; height: 10; radius: 3; color: "#7A5600" }
            }
        }
    }
    OutlinedLabel {
        objectName: "cityNameLabel"
        x: 0; y: parent.height - 40
        width: parent.width; height: 38
        fit: true
        fontSize: 28
        outlineWidth: 3
        text: card.cityName
    }
}
