import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// A billboard: its title over the server's picture in a gold frame on the popup panel, a line that
// says what it offers, the action button with the server's label beneath them, and above
// everything the group where other views stack their overlays.
// Until the picture has come, the frame shows a soft shine and a line saying that it is on its way.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    implicitWidth: 700
    implicitHeight: 500
    closeButtonX: implicitWidth - 6
    closeButtonY: 6

    Panel { anchors.fill: parent }

    OutlinedLabel {
        objectName: "titleLabel"
        x: 70; y: 14
        width: parent.width - 140; height: 50
        fit: true
        fontFamily: "heavy"
        fontSize: 38
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? qsTranslate("promotions", "billboard_title_" + skin.host.theme) : ""
    }

    // The frame keeps the picture's place while it loads; it has the picture's own proportions.
    Box {
        id: frame
        x: (parent.width - width) / 2; y: 70
        width: 538
        height: 304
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

    DropShadowLabel {
        objectName: "textLabel"
        x: 40; y: frame.y + frame.height + 6
        width: parent.width - 80; height: 44
        fit: true
        wordWrap: true
        fontFamily: "extraBold"
        fontSize: 21
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? qsTranslate("promotions", "billboard_text_" + skin.host.theme) : ""
    }

    LabelButton {
        objectName: "actionButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.y + frame.height + 54
        width: 300; height: 60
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
