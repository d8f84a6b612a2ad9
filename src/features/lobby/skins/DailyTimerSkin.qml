import QtQuick
import Caldmere

// The daily token timer: an alarm clock on a dark capsule, the bonus amount and the time left.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 196
    implicitHeight: 40
    // Shown, never pressed: out of the search for what a press reaches.
    enabled: false
    // Shown with the countdown's first time left: never the bonus alone ("+25", or "+0" before the
    // login's amount) with nothing after it.
    visible: hostComponent ? hostComponent.dailyBonusAmountText !== "" && hostComponent.timeLeftText !== "" : false

    Box {
        objectName: "background"
        anchors.fill: parent
        radius: height / 2
        color: Theme.panelEdge
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.ink }
            }
        }
    }
    Item {
        id: alarm
        x: 6; y: 5
        width: 30; height: 30
        Repeater {
            model: [-1, 1]
            Box {
                x: alarm.width / 2 - width / 2 + modelData * alarm.width * 0.32
                y: 0
                width: alarm.width * 0.3; height: width
                radius: width / 2
                color: Theme.columns[1]
            }
        }
        Box {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 2
            width: alarm.width * 0.84; height: width
            radius: width / 2
            color: Theme.columns[1]
            Box {
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                color: Theme.white
                Rectangle { x: parent.width / 2 - 1; y: 3; width: 2; height: parent.height / 2 - 3; color: Theme.ink }
                Rectangle { x: parent.width / 2 - 1; y: parent.height / 2 - 1; width: parent.width * 0.3; height: 2; color: Theme.ink }
            }
        }
    }
    // The bonus as wide as it reads, the time left in all the room after it.
    Row {
        x: 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        DropShadowLabel {
            id: amount
            objectName: "bonusAmountLabel"
            width: implicitWidth; height: 30
            fontSize: 17
            color: Theme.gold
            text: skin.hostComponent ? skin.hostComponent.dailyBonusAmountText : ""
        }
        DropShadowLabel {
            objectName: "timeDisplayLabel"
            width: skin.width - 40 - amount.width - 4 - 8; height: 34
            fit: true
            // A long sentence ("через 05 ч 23 мин") takes two lines rather than a tiny one.
            wordWrap: true
            minimumFontSize: 11
            fontSize: 17
            color: Theme.white
            // Without the space the count keeps after its minutes, which would take room of its own.
            text: skin.hostComponent ? skin.hostComponent.timeLeftText.trim() : ""
        }
    }
}
