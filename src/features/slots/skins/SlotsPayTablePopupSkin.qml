import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The pay table of the open machine: the server's picture in a gold frame on the cabinet's red
// velvet, the corner close button and one button under the picture.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    implicitWidth: 700
    implicitHeight: 500
    closeButtonY: 4

    // The background symbol: velvet inside a gold rim.
    Item {
        objectName: "background"
        anchors.fill: parent
        Box {
            anchors.fill: parent
            anchors.margins: -3
            radius: Theme.radius + 3
            color: "#3A0A10"
        }
        Box {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE27A" }
                GradientStop { position: 0.5; color: Theme.gold }
                GradientStop { position: 1.0; color: "#B07A0C" }
            }
        }
        Box {
            anchors.fill: parent
            anchors.margins: 8
            radius: Theme.radius - 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#B3172F" }
                GradientStop { position: 1.0; color: "#5E0817" }
            }
        }
        // Marquee lights along the top and bottom edges.
        Repeater {
            model: 34
            Box {
                x: 22 + index * 19.5; y: 14
                width: 8; height: 8; radius: 4
                color: index % 2 ? "#FFF6C9" : Theme.gold
            }
        }
        Repeater {
            model: 34
            Box {
                x: 22 + index * 19.5; y: parent.height - 22
                width: 8; height: 8; radius: 4
                color: index % 2 ? Theme.gold : "#FFF6C9"
            }
        }
    }

    OutlinedLabel {
        objectName: "titleLabel"
        x: 40; y: 26
        width: parent.width - 80; height: 44
        fit: true
        fontFamily: "heavy"
        fontSize: 34
        outlineWidth: 3
        outlineColor: "#3A0A10"
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("slots", "slots_paytable_title")
    }

    // The picture in its frame; an empty frame when there is none.
    Box {
        x: 40; y: 78
        width: parent.width - 80; height: 332
        radius: 10
        color: "#1A0308"
        border.color: Theme.gold; border.width: 3
        BitmapLoaderVisualElement {
            objectName: "payoutImage"
            anchors.fill: parent
            anchors.margins: 6
        }
    }

    LabelButton {
        objectName: "okButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 76
        width: 190; height: 48
        buttonStyle: "primary"
        fontSize: 22
        label: qsTranslate("slots", "slots_paytable_ok")
        onUiClick: skin.host.onOkClick()
    }
}
