import QtQuick
import Caldmere

// One number stepper of the developer card panel: its name, its value and the two buttons.
Item {
    id: stepper
    property string caption
    property int value
    signal step(int delta)
    width: 190; height: 30
    OutlinedLabel {
        width: 92; height: parent.height
        text: stepper.caption
        fontSize: 13
        fit: true
        verticalAlignment: Text.AlignVCenter
    }
    MockButton {
        objectName: stepper.objectName + "Down"
        x: 94; width: 30; height: 28
        label: "-"
        onUiClick: stepper.step(-1)
    }
    OutlinedLabel {
        x: 126; width: 32; height: parent.height
        text: stepper.value
        fontSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MockButton {
        objectName: stepper.objectName + "Up"
        x: 160; width: 30; height: 28
        label: "+"
        onUiClick: stepper.step(1)
    }
}
