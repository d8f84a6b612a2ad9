import QtQuick
import Caldmere

// The urgency pop: a red burst with "Only N bingos left!" that grows out of the middle of the room
// and fades; hidden between pops.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 220; implicitHeight: 80
    enabled: false

    Item {
        objectName: "mc"
        anchors.centerIn: parent
        width: 110; height: 40
        visible: false
        Box {
            anchors.fill: parent
            radius: height / 2
            color: Qt.darker(Theme.columns[1], 1.7)
            Box {
                anchors.fill: parent
                anchors.margins: 2
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#FF7A8E" }
                    GradientStop { position: 1.0; color: Theme.columns[1] }
                }
            }
        }
        GlowLabel {
            objectName: "label"
            anchors.fill: parent
            anchors.margins: 4
            fit: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontFamily: "heavy"
            fontSize: 16
            color: Theme.white
            styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 3 })
            text: hostComponent.label
        }
    }
}
