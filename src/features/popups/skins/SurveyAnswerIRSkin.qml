import QtQuick
import Caldmere

// One answer: a radio button and its text on a light band; a picked answer's band glows gold.
Item {
    id: skin
    property var hostComponent
    readonly property bool picked: hostComponent ? hostComponent.selected : false
    implicitWidth: 500
    implicitHeight: 45

    Box {
        anchors.fill: parent
        radius: 10
        color: skin.picked ? "#3A5FC0" : "#16317A"
        border.color: skin.picked ? Theme.gold : Theme.panelEdge
        border.width: 2
    }
    SurveyRadio {
        id: radio
        objectName: "radioIcon"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 26; height: 26
        checked: skin.picked
    }
    // The radio button's touch area: its bounds widened by a quarter of their height on each side,
    // the whole height of the row.
    Item {
        objectName: "radioTouchArea"
        x: radio.x - radio.height / 4
        y: 0
        width: radio.width + radio.height / 2
        height: 45
    }
    BLabel {
        objectName: "answerLabel"
        x: 54
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        fontFamily: "bold"
        fontSize: 19
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
    }
}
