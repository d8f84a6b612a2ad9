import QtQuick
import Caldmere

// The age step of the guest registration: a birth date on three wheels (day, month, year), the age
// in words and the button that goes on. The popup reads the wheels and writes the age.
Item {
    id: step
    property var hostComponent
    // How tall one wheel row is; the phone's popup asks for larger rows.
    property int rowHeight: 44
    objectName: "ageGateControlSet"
    anchors.fill: parent
    visible: hostComponent ? hostComponent.step === "age" : false

    DropShadowLabel {
        x: 40; y: 46; width: parent.width - 80; height: 40
        fontFamily: "MikadoBlack"
        fontSize: 26
        fit: true
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("mobile", "register_guest_age_prompt")
    }

    Box {
        id: wheels
        objectName: "birthDate"
        // The latest selectable date is today: the last year on the wheel is this year.
        readonly property int lastYear: step.hostComponent ? step.hostComponent.maximumBirthDate.getFullYear() : 2000
        readonly property int year: lastYear - 100 + yearWheel.currentIndex
        readonly property int month: monthWheel.currentIndex + 1
        readonly property int day: dayWheel.currentIndex + 1
        x: (parent.width - width) / 2; y: 96; width: 360; height: step.rowHeight * 3 + 16
        radius: 16
        color: "#0A1A4A"
        border.color: Qt.darker(Theme.panelEdge, 1.4)
        border.width: 2

        // The band that marks the chosen row.
        Box {
            x: 8; width: parent.width - 16; height: step.rowHeight
            anchors.verticalCenter: parent.verticalCenter
            radius: 10
            color: Theme.cardCream
            border.color: Theme.gold
            border.width: 3
        }

        Row {
            x: 8; y: 8; width: parent.width - 16; height: step.rowHeight * 3
            GuestAgeWheel { id: dayWheel; objectName: "dayWheel"; width: parent.width * 0.28; rowHeight: step.rowHeight; numbers: 31; first: 1 }
            GuestAgeWheel { id: monthWheel; objectName: "monthWheel"; width: parent.width * 0.28; rowHeight: step.rowHeight; numbers: 12; first: 1 }
            GuestAgeWheel {
                id: yearWheel
                rowHeight: step.rowHeight
                objectName: "yearWheel"
                width: parent.width * 0.44
                numbers: 101
                first: wheels.lastYear - 100
                // A new player opens on the latest year.
                currentIndex: 100
            }
        }
    }

    Text {
        objectName: "ageField"
        x: 100; y: wheels.y + wheels.height + 8; width: 400; height: 32
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: Theme.white
        font.family: Theme.extraBold
        font.weight: Theme.extraBoldWeight
        font.pixelSize: 24
        text: step.hostComponent ? step.hostComponent.ageText : ""
    }

    MouseArea {
        id: submitButton
        objectName: "submitButton"
        x: (parent.width - width) / 2; y: 344; width: 260; height: 68
        GlossButton {
            anchors.fill: parent
            color: Theme.goGreen
            pressed: submitButton.pressed
        }
        DropShadowLabel {
            anchors.fill: parent
            anchors.margins: 10
            anchors.bottomMargin: 16
            fontFamily: "MikadoBlack"
            fontSize: 30
            fit: true
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("mobile", "register_guest_age_continue")
        }
    }
}
