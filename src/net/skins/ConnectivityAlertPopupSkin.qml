import QtQuick
import QtQuick.Shapes
import Caldmere

// The no-network alert: the game's glossy panel with a signal that has lost its waves over its
// title, and the message under them. It takes no input: it goes by itself once the server answers.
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
    Panel {
        objectName: "innerBackground"
        anchors.fill: parent
        anchors.margins: 8
    }
    // The signal: a blue disc, three waves over a dot, the outer two faded, and a red cross.
    Item {
        objectName: "signalIcon"
        x: (parent.width - width) / 2; y: 44
        width: 120; height: 120
        Box {
            anchors.fill: parent
            radius: width / 2
            color: "#0A1A4A"
        }
        Box {
            anchors.fill: parent
            anchors.margins: 4
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#6FB0FF" }
                GradientStop { position: 1.0; color: Theme.blue }
            }
            border.color: Theme.panelEdge; border.width: 2
        }
        Repeater {
            model: 3
            Shape {
                anchors.fill: parent
                opacity: index === 0 ? 1 : 0.35
                ShapePath {
                    strokeColor: Theme.white
                    strokeWidth: 9
                    capStyle: ShapePath.RoundCap
                    fillColor: "transparent"
                    PathAngleArc {
                        centerX: 60; centerY: 84
                        radiusX: 18 + index * 16; radiusY: radiusX
                        startAngle: -135; sweepAngle: 90
                    }
                }
            }
        }
        Box {
            x: 54; y: 78
            width: 12; height: 12; radius: 6
            color: Theme.white
        }
        Box {
            objectName: "signalCross"
            x: 78; y: 74
            width: 40; height: 40; radius: 20
            color: "#8A1020"
            Box {
                anchors.fill: parent
                anchors.margins: 2
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#FF6A7E" }
                    GradientStop { position: 1.0; color: Theme.columns[1] }
                }
            }
            Repeater {
                model: 2
                Box {
                    anchors.centerIn: parent
                    width: 22; height: 6; radius: 3
                    color: Theme.white
                    rotation: index === 0 ? 45 : -45
                }
            }
        }
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 40; y: 180
        width: parent.width - 80; height: 52
        fit: true
        fontFamily: "heavy"
        fontSize: 40
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("popup", "connectivity_alert_title")
    }
    DropShadowLabel {
        objectName: "userAlertMessage"
        x: 50; y: 246
        width: parent.width - 100
        height: parent.height - y - 50
        fit: true
        fontFamily: "extraBold"
        fontSize: 26
        color: "#FFFFFF"
        wordWrap: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("popup", "connectivity_alert_no_network")
    }
}
