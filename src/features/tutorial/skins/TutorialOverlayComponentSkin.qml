import QtQuick
import Caldmere

// The first-game tutorial's overlay on a tablet: the tap blocker, the shade with its cut-outs (drawn 600
// to the left of the room so that its holes stand 600 right of the markers), the markers of the
// controls each step asks for, the small prompt and the exit button. The step is the skin state.
Item {
    id: skin
    property var hostComponent
    width: 860
    height: 700

    Item {
        objectName: "clickBlocker"
        x: -600
        y: -200
    }
    TutorialShade {
        objectName: "shadowContainer"
        x: -600
        y: 0
        width: 2000
        height: skin.height + 400
        visible: false
    }
    // A gold ring round the control of a circular cut-out; it pulses gently while it shows.
    Item {
        id: highlight
        objectName: "highlight"
        visible: false
        x: 20; y: 560; width: 110; height: 110
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: Theme.gold
            border.width: 4
            SequentialAnimation on opacity {
                running: highlight.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.45; duration: 600 }
                NumberAnimation { from: 0.45; to: 1; duration: 600 }
            }
        }
    }
    Rectangle {
        id: ballsHighlight
        objectName: "bingoBallsHighlight"
        visible: false
        x: 130; y: 40; width: 140; height: 40
        radius: 16
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
    }
    Rectangle {
        id: callHighlight
        objectName: "bingoCallHighlight"
        visible: false
        x: 275; y: 560; width: 220; height: 52
        radius: 14
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
    }
    TutorialPromptComponent {
        id: prompt
        objectName: "promptComponent"
        x: 660
        y: 100
        width: 188
        height: 558
    }
    LabelButton {
        objectName: "exitButton"
        x: 20; y: 20; width: 170; height: 50
        buttonStyle: "secondary"
        fontSize: 20
        label: qsTranslate("tutorial", "tutorial_exit")
    }

    states: [
        State { name: "buyCardsActionTutorialState" },
        State { name: "bingoBall1ActionTutorialState"; PropertyChanges { target: highlight; x: 268; y: 198; width: 64; height: 64 } },
        State { name: "bingoBall2ActionTutorialState"; PropertyChanges { target: highlight; x: 332; y: 258; width: 64; height: 64 } },
        State { name: "bingoBall3ActionTutorialState"; PropertyChanges { target: highlight; x: 458; y: 376; width: 64; height: 64 } },
        State { name: "powerUpActionTutorialState"; PropertyChanges { target: highlight; x: 455; y: 62; width: 90; height: 90 } },
        State { name: "playActionTutorialState"; PropertyChanges { target: highlight; x: 350; y: 500; width: 170; height: 170 } }
    ]
}
