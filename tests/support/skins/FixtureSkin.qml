import QtQuick

Item {
    property var hostComponent
    width: 200; height: 80

    Rectangle {
        objectName: "button"
        width: 200; height: 80
        radius: 20
        color: "#4FC12E"
        Text {
            anchors.centerIn: parent
            text: hostComponent.label
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 24
        }
        MouseArea { anchors.fill: parent; onClicked: hostComponent.tap() }
    }
    Rectangle {
        objectName: "cover"
        visible: false
        width: 200; height: 80
        color: "#80000000"
        MouseArea { anchors.fill: parent }
    }
}
