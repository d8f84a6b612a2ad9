import QtQuick
import Caldmere

// A boost package: the whole tile is the buy control. The boost's picture on the left, its
// description and the dollar price on the right; while the boost runs, the time it has left.
// A disabled tile is greyed and deaf.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 250; implicitHeight: 170
    // The picture's column, which the time left shares; a wider tile gives it the extra room.
    readonly property real column: Math.max(104, width - 146)

    Box {
        objectName: "background"
        anchors.fill: parent
        radius: 14
        color: "#0A1A4A"
        Box {
            anchors.fill: parent
            anchors.bottomMargin: 3
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3E6FD8" }
                GradientStop { position: 0.55; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
            border.color: skin.state === "active" ? Theme.gold : Theme.panelEdge
            border.width: skin.state === "active" ? 3 : 2
        }
    }
    SymbolVisualElement {
        objectName: "icon"
        x: 8 + (skin.column - 104) / 2; y: 10
        width: 96; height: Math.min(96, parent.height - 62)
        linkageName: skin.hostComponent ? skin.hostComponent.iconLinkageName : ""
    }
    BLabel {
        objectName: "infoLabel"
        x: skin.column + 6; y: 10
        width: parent.width - skin.column - 14; height: parent.height - 66
        fit: true
        wordWrap: true
        minimumFontSize: 10
        fontFamily: "extraBold"
        fontSize: 16
        color: Theme.white
        verticalAlignment: Text.AlignVCenter
        text: skin.hostComponent ? skin.hostComponent.infoText : ""
    }
    LabelButton {
        objectName: "priceButton"
        x: skin.column + 6; y: parent.height - height - 10
        width: parent.width - skin.column - 14; height: 40
        buttonStyle: "primary"
        fontSize: 19
        label: skin.hostComponent ? skin.hostComponent.costText : ""
        onUiClick: skin.hostComponent.buyClick()
    }
    GlowLabel {
        id: timerLabel
        objectName: "timerLabel"
        visible: false
        // Two lines, the caption and the time, under the picture.
        x: 4; y: parent.height - 52
        width: skin.column; height: 46
        // A face a second while the boost runs, none shown twice: none kept.
        keepsPictures: false
        fit: true
        wordWrap: true
        minimumFontSize: 8
        fontFamily: "heavy"
        fontSize: 14
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: skin.hostComponent ? skin.hostComponent.timeLeftText : ""
    }
    // The disabled look: a grey veil, no shader needed.
    Box {
        id: veil
        objectName: "disabledVeil"
        anchors.fill: parent
        radius: 14
        visible: false
        color: Qt.rgba(0.35, 0.37, 0.42, 0.62)
    }
    MouseArea {
        id: hit
        objectName: "buyArea"
        anchors.fill: parent
        z: -1
        cursorShape: Qt.PointingHandCursor
        onClicked: skin.hostComponent.buyClick()
    }

    states: [
        State { name: "normal" },
        State {
            name: "active"
            PropertyChanges { target: timerLabel; visible: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; enabled: false }
            PropertyChanges { target: veil; visible: true }
        }
    ]
}
