import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// A billboard: the server's picture in a gold frame on the popup panel, the action button with the
// server's label beneath it, and above everything the group where other views stack their overlays.
// Until the picture has come, the frame shows a soft shine and a line saying that it is on its way.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    implicitWidth: 700
    implicitHeight: 500
    closeButtonX: implicitWidth - 6
    closeButtonY: 6

    SymbolVisualElement {
        objectName: "BSettingsBG"
        anchors.fill: parent
        linkageName: "BSettingsBG"
    }

    // The frame keeps the picture's place while it loads.
    Box {
        id: frame
        x: 26; y: 26
        width: parent.width - 52
        height: 364
        radius: 14
        color: "#A87A00"
        Box {
            anchors.fill: parent
            anchors.margins: 4
            radius: 11
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE07A" }
                GradientStop { position: 1.0; color: Theme.gold }
            }
        }
        Box {
            id: well
            anchors.fill: parent
            anchors.margins: 9
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#2B3F8F" }
                GradientStop { position: 1.0; color: "#14245E" }
            }
            Burst {
                objectName: "loadingShine"
                anchors.centerIn: parent
                width: 180; height: 180
                visible: skin.host ? !skin.host.pictureShown : true
                color: Qt.rgba(1, 0.85, 0.35, 0.35)
            }
            OutlinedLabel {
                objectName: "loadingLabel"
                anchors.centerIn: parent
                width: parent.width - 40; height: 36
                visible: skin.host ? !skin.host.pictureShown : true
                fit: true
                fontSize: 22
                outlineWidth: 2
                color: Theme.white
                text: qsTranslate("promotions", "billboard_loading")
            }
        }
    }

    BitmapLoaderVisualElement {
        objectName: "billboardImage"
        x: frame.x + 9; y: frame.y + 9
        width: frame.width - 18
        height: frame.height - 18
        ellipseWidth: 16
        ellipseHeight: 16
    }

    LabelButton {
        objectName: "actionButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.y + frame.height + 22
        width: 300; height: 62
        buttonStyle: "primary"
        fontSize: 26
        label: skin.host ? skin.host.buttonLabel : ""
        onUiClick: skin.host.actionButtonClicked()
    }

    Item {
        objectName: "overlayGroup"
        anchors.fill: parent
    }
}
