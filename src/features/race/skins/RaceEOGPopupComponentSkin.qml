import QtQuick
import Caldmere

// The race end-of-game popup: a chequered band under the title, the frame on show in `frameHolder`
// and one count-up, the race's tokens, beside the continue button.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
    implicitWidth: phone ? 640 : 660
    implicitHeight: phone ? 420 : 440

    Panel {
        anchors.fill: parent
    }
    RaceFlagStripe {
        x: 14; y: 14
        width: parent.width - 28; height: 16
    }
    Ribbon {
        objectName: "titleRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: skin.phone ? 2 : -20
        width: 340
        text: skin.state === "achievement" ? qsTranslate("race", "race_eog_title_achievements")
                                           : qsTranslate("race", "race_eog_title")
    }
    Item {
        objectName: "frameHolder"
        x: 20; y: 40
        width: parent.width - 40
        height: parent.height - 116
    }
    Box {
        x: 24; y: parent.height - 66
        width: 250; height: 52
        radius: height / 2
        color: Qt.rgba(0, 0.1, 0.3, 0.6)
        border.color: Theme.panelEdge; border.width: 2
        SymbolVisualElement {
            x: 2; y: 2
            width: 48; height: 48
            scale: 48 / 58
            transformOrigin: Item.TopLeft
            linkageName: "BTokensIcon"
        }
        OutlinedLabel {
            objectName: "tokensLabel"
            x: 60; y: 6
            width: 176; height: 40
            fit: true
            fontSize: 26
            outlineWidth: 2
            color: Theme.gold
            text: skin.host ? skin.host.tokens : "0"
        }
    }
    RaceButton {
        objectName: "continueButton"
        x: parent.width - width - 24; y: parent.height - 68
        width: 190; height: 52
        color: Theme.blue
        text: qsTranslate("race", "race_eog_continue")
        onClicked: skin.host.gotoNextFrame()
    }
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 10; y: -10
        width: 46; height: 46
    }

    states: [
        State { name: "celebration" },
        State { name: "achievement" }
    ]
}
