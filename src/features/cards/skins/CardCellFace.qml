import QtQuick
import Caldmere

// The face of one square, shared by the tablet and phone cells: the cream square, the daub-alert
// blink, the daub ball (a star ball on the free centre), the number, the power-up on it and the pop.
Item {
    id: face
    property var cell
    readonly property int number: cell && cell.numberText !== "" ? Number(cell.numberText) : -1
    readonly property color column: Theme.columns[number <= 15 ? 0 : number <= 30 ? 1 : number <= 45 ? 2
                                                  : number <= 60 ? 3 : 4]
    readonly property bool free: cell ? cell.showCircle && !cell.numberVisible : false
    width: 80; height: 80

    Box {
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        color: Theme.cardCream
        border.color: "#EBDDB8"
        border.width: 1
    }

    Item {
        objectName: "daubAlertGroup"
        anchors.fill: parent
        visible: face.cell ? face.cell.alertVisible : false
        Box {
            objectName: "daubAlertBorder"
            x: 2; y: 2; width: 76; height: 76
            radius: 8
            color: "#F2DFA2"
            border.color: face.cell ? face.cell.textColor : Theme.ink
            border.width: 2
        }
        Rectangle {
            objectName: "daubAlertField"
            x: 4; y: 4; width: 72; height: 72
            radius: 7
            color: Qt.tint("#F2DFA2", Qt.rgba(1, 1, 1, face.cell ? face.cell.alertTint : 0))
        }
    }

    // The daub: a glossy ball in the column's colour; the free centre is a blue ball with a star.
    Item {
        id: ball
        objectName: "BRedCircle"
        anchors.centerIn: parent
        width: 66; height: 66
        visible: face.cell ? face.cell.showCircle : false
        readonly property color tone: face.free ? Theme.columns[2] : face.column
        Box {
            anchors.fill: parent
            radius: width / 2
            color: Qt.darker(parent.tone, 1.6)
        }
        Box {
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(ball.tone, 1.35) }
                GradientStop { position: 0.6; color: ball.tone }
                GradientStop { position: 1.0; color: Qt.darker(ball.tone, 1.25) }
            }
        }
        Box {
            x: parent.width * 0.22; y: parent.height * 0.1
            width: parent.width * 0.56; height: parent.height * 0.26
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.35)
        }
        CardStar {
            anchors.centerIn: parent
            width: 34; height: 34
            visible: face.free
        }
    }

    // Under the number, so that the number still reads.
    CardPowerup {
        anchors.fill: parent
        kind: face.cell ? face.cell.powerupType : -1
        frame: face.cell ? face.cell.powerupFrame : 0
    }

    GlowLabel {
        objectName: "daubNumberLabel"
        anchors.fill: parent
        visible: face.cell ? face.cell.numberVisible : false
        text: face.cell ? face.cell.numberText : ""
        color: face.cell ? face.cell.textColor : Theme.ink
        fontFamily: "MikadoUltra"
        fontSize: 34
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: face.cell && face.cell.outlined ? ({ glowColor: "#000000", glowBlurXY: 2, glowStrength: 0.6 })
                                                : ({ glowStrength: 0 })
    }

    GlowLabel {
        objectName: "popLabel"
        width: parent.width; height: 30
        y: 24 + (face.cell ? face.cell.popY : 0)
        visible: face.cell ? face.cell.popOpacity > 0 : false
        opacity: face.cell ? face.cell.popOpacity : 0
        text: face.cell ? face.cell.popText : ""
        color: face.cell ? face.cell.popColor : Theme.white
        fontFamily: "MikadoUltra"
        fontSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: "#000000", glowBlurXY: 2, glowStrength: 1 })
        z: 3
    }
}
