import QtQuick
import Caldmere

// The full prompt of the first-game tutorial: the guide beside a panel that explains the step,
// a continue button and, while the treasure is explained, two chests that pop open.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    width: 800
    height: 480

    // Taps outside the panel go nowhere while it explains.
    MouseArea { anchors.fill: parent }

    Panel {
        id: panel
        objectName: "promptPanel"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 60
        // Clear of what the steps explain: above the called balls at the bottom.
        anchors.verticalCenterOffset: -16
        width: 520
        height: 300

        DropShadowLabel {
            id: title
            objectName: "titleLabel"
            x: 24; y: 18
            width: panel.width - 48; height: 44
            fontFamily: "MikadoBlack"
            fontSize: 24 + 4
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            text: skin.host ? skin.host.titleText : ""
        }
        DropShadowLabel {
            objectName: "bodyLabel"
            x: 24; y: 70
            width: panel.width - 48; height: panel.height - 160
            fontFamily: "MikadoBlack"
            fontSize: 24 - 6
            color: "#FFFFFF"
            wordWrap: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.host ? skin.host.bodyText : ""
        }
        Row {
            id: treasures
            objectName: "treasureList"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - 180
            spacing: 40
            TreasureChestIR { width: 90; height: 90 }
            TreasureChestIR { width: 90; height: 90 }
        }
        LabelButton {
            objectName: "tutorialContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - height - 18
            width: 220; height: 56
            buttonStyle: "primary"
            fontSize: 24
            label: qsTranslate("tutorial", "tutorial_continue")
            onUiClick: skin.host.onContinue()
        }
    }
    TutorialGuide {
        anchors.right: panel.left
        anchors.rightMargin: -30
        anchors.bottom: panel.bottom
        pose: skin.host ? skin.host.guideAssetName : ""
    }

    states: [
        State { name: "findBubblePromptTutorialState"; PropertyChanges { target: treasures; visible: true } }
    ]
}
