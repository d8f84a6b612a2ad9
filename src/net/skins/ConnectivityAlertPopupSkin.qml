import QtQuick
import Caldmere

// The no-network alert: a dark rim around a deep blue panel, and the message in the middle.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 600
    implicitHeight: 460

    Box {
        objectName: "outerBackground"
        anchors.fill: parent
        radius: Theme.radius + 4
        color: "#00102E"
    }
    Box {
        objectName: "innerBackground"
        anchors.fill: parent
        anchors.margins: 8
        radius: Theme.radius
        color: "#0A3A82"
        border.color: Theme.panelEdge
        border.width: Theme.edge
    }
    DropShadowLabel {
        objectName: "userAlertMessage"
        anchors.centerIn: parent
        width: parent.width - 80
        height: parent.height - 80
        fontFamily: "MikadoBlack"
        fontSize: 30
        color: "#FFFFFF"
        wordWrap: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("popup", "connectivity_alert_no_network")
    }
}
