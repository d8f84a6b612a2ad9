import QtQuick
import Caldmere

// The panel of a popup: a rounded vertical gradient with a light edge and a darker rim, and a
// gold ribbon carrying the title. The close button, when shown, straddles the top-right corner.
Item {
    id: panel
    property string title
    property alias closeButton: close
    property bool autoDisplayClose: true

    Box {
        anchors.fill: parent
        anchors.margins: -3
        radius: Theme.radius + 3
        color: Theme.ink
    }
    Box {
        anchors.fill: parent
        radius: Theme.radius
        border.color: Theme.panelEdge
        border.width: Theme.edge
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelTop }
            GradientStop { position: 1.0; color: Theme.panelBottom }
        }
    }
    Item {
        id: ribbon
        objectName: "titleRibbon"
        visible: panel.title !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: Math.min(parent.width - 40, Math.max(240, caption.implicitWidth + 80))
        height: 46
        Box {
            anchors.fill: parent
            radius: 10
            color: "#A87A00"
        }
        Box {
            anchors.fill: parent
            anchors.bottomMargin: 4
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE07A" }
                GradientStop { position: 1.0; color: Theme.gold }
            }
        }
        Text {
            id: caption
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            text: panel.title
            textFormat: Text.PlainText
            color: Theme.white
            style: Text.Outline
            styleColor: "#7A4A00"
            font.family: Theme.heavy
            font.weight: Theme.heavyWeight
            font.pixelSize: 24
        }
    }
    PopupCloseButton {
        id: close
        objectName: "closeButton"
        visible: panel.autoDisplayClose
        // The disc's corner where it always stood, its touch margin round it.
        x: panel.width - 18 - margin
        y: -13 - margin
    }
}
