import QtQuick
import Caldmere

// The first-game tutorial's overlay on a phone: the tap blocker, the shade with its cut-outs (drawn 600
// to the left of the room so that its holes stand 600 right of the markers), the markers of the
// controls each step asks for, the small prompt and the exit button. The step is the skin state.
Item {
    id: skin
    property var hostComponent
    width: 800
    height: 480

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
        x: 64; y: 190; width: 140; height: 140
        Box {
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
    // Where the shade is cut for the step: the overlay cuts it from this part's place and size, and
    // the gold outline is drawn around the cut itself.
    Item {
        id: ballsHighlight
        objectName: "bingoBallsHighlight"
        visible: false
        x: 224; y: 381; width: 304; height: 40
        Box {
            objectName: "bingoBallsOutline"
            x: 2; y: 5
            width: parent.width - 4; height: parent.height - 4
            radius: 16
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
    }
    Item {
        id: callHighlight
        objectName: "bingoCallHighlight"
        visible: false
        x: 220; y: 303; width: 172; height: 42
        Box {
            objectName: "bingoCallOutline"
            x: 1; y: 4
            width: parent.width - 6; height: parent.height - 6
            radius: 14
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
    }
    TutorialPromptComponent {
        id: prompt
        objectName: "promptComponent"
        x: 428
        y: 60
        width: 229
        height: 409
    }
    LabelButton {
        objectName: "exitButton"
        // Held by its right end, so that a longer language's name widens it into the window.
        anchors.right: parent.right; anchors.rightMargin: 15
        y: 424; width: 175; height: 46
        buttonStyle: "secondary"
        fontSize: 20
        label: qsTranslate("tutorial", "tutorial_exit")
    }

    states: [
        State { name: "buyCardsActionTutorialState" },
        State { name: "bingoBall1ActionTutorialState"; PropertyChanges { target: highlight; x: 185; y: 77; width: 56; height: 56 } },
        State { name: "bingoBall2ActionTutorialState"; PropertyChanges { target: highlight; x: 230; y: 123; width: 56; height: 56 } },
        State { name: "bingoBall3ActionTutorialState"; PropertyChanges { target: highlight; x: 320; y: 213; width: 56; height: 56 } },
        State { name: "powerUpActionTutorialState"; PropertyChanges { target: highlight; x: 658; y: 137; width: 84; height: 84 } },
        State { name: "playActionTutorialState"; PropertyChanges { target: highlight; x: 335; y: 335; width: 130; height: 130 } }
    ]
}
