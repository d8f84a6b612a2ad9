import QtQuick
import Caldmere

// One answer row of the rating dialog: a fill, the separator lines the dialog asks for and the
// label. The last row has no lower line and rounded bottom corners.
Item {
    id: button
    property string label
    property bool upperLine: false
    property bool lowerLine: false
    property bool lastButton: false
    property string labelStyleName: "ratingLabel"
    property real cornerRadius: 12
    property int fontSize: 16
    property int minimumFontSize: 10
    signal uiClick()
    implicitWidth: 230
    implicitHeight: 38
    state: !enabled ? "disabled" : tap.pressed ? "down" : "up"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled"; PropertyChanges { target: button; opacity: 0.5 } }
    ]

    // The fill: rounded all round, its top corners squared by a second piece unless it is the last
    // row, so that only the last row's bottom corners are round.
    Item {
        objectName: "fill"
        anchors.fill: parent
        visible: button.state === "down"
        Box {
            anchors.fill: parent
            radius: button.lastButton ? button.cornerRadius : 0
            color: "#2F5FC4"
        }
        Rectangle {
            width: parent.width; height: parent.height / 2
            color: "#2F5FC4"
        }
    }
    Rectangle {
        objectName: "upperLine"
        width: parent.width; height: 1
        color: Theme.panelEdge
        opacity: 0.6
        visible: button.upperLine
    }
    Rectangle {
        objectName: "lowerLine"
        y: parent.height - 1
        width: parent.width; height: 1
        color: Theme.panelEdge
        opacity: 0.6
        visible: button.lowerLine && !button.lastButton
    }
    BLabel {
        objectName: "labelDisplay"
        anchors.fill: parent
        anchors.leftMargin: 10; anchors.rightMargin: 10
        fit: true
        minimumFontSize: button.minimumFontSize
        fontFamily: button.labelStyleName === "ratingLabelStrong" ? "heavy" : "bold"
        fontSize: button.fontSize
        color: button.labelStyleName === "ratingLabelStrong" ? Theme.gold : Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.label
    }
    TapHandler {
        id: tap
        onTapped: button.uiClick()
    }
}
