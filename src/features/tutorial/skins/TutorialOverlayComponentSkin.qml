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
        x: 113; y: 291; width: 130; height: 130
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
        x: 590; y: 133; width: 136; height: 28
        Box {
            objectName: "bingoBallsOutline"
            x: 2; y: 5
            width: parent.width * 2 - 10; height: parent.height * 2 - 15
            radius: 20
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
    }
    Item {
        id: callHighlight
        objectName: "bingoCallHighlight"
        visible: false
        x: 199; y: 598; width: 231; height: 54
        Box {
            objectName: "bingoCallOutline"
            x: 2; y: 5
            width: Math.floor(parent.width * 1.3) - 10; height: Math.floor(parent.height * 1.3) - 10
            radius: 14
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
    }
    TutorialPromptComponent {
        id: prompt
        objectName: "promptComponent"
        x: 660
        y: 132
        width: 188
        height: 558
    }
    LabelButton {
        objectName: "exitButton"
        // At the bottom left, clear of the player's avatar and of every step's target.
        x: 12; y: 638; width: 170; height: 50
        buttonStyle: "secondary"
        fontSize: 20
        label: qsTranslate("tutorial", "tutorial_exit")
    }

    states: [
        State { name: "buyCardsActionTutorialState" },
        State { name: "bingoBall1ActionTutorialState"; PropertyChanges { target: highlight; x: 141; y: 199; width: 90; height: 90 } },
        State { name: "bingoBall2ActionTutorialState"; PropertyChanges { target: highlight; x: 221; y: 279; width: 90; height: 90 } },
        State { name: "bingoBall3ActionTutorialState"; PropertyChanges { target: highlight; x: 381; y: 439; width: 90; height: 90 } },
        State { name: "powerUpActionTutorialState"; PropertyChanges { target: highlight; x: 673; y: 172; width: 100; height: 100 } },
        State { name: "playActionTutorialState"; PropertyChanges { target: highlight; x: 348; y: 442; width: 200; height: 200 } }
    ]
}
