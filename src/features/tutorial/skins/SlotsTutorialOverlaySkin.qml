import QtQuick
import Caldmere

// The slots hint over the tablet's lobby: the tap blocker and the shade, 600 to the left so that the cut-out
// stands over the slots tab (the overlay moves them onto the lobby's own tab when it draws), the prompt
// between the city's price and the PLAY button, which it leaves in sight, a cabinet right of PLAY
// whose arrow bobs down towards the tab now and then, and the exit button.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    width: 860
    height: 700

    Item {
        objectName: "clickBlocker"
        x: -600
        y: 0
    }
    TutorialShade {
        objectName: "shadowContainer"
        x: -600
        y: 0
        width: 2000
        height: skin.height + 400
    }
    Item {
        objectName: "promptGroup"
        x: 250
        y: 335
        width: 392
        height: 294

        SlotsTutorialPromptComponent {
            objectName: "promptComponent"
            x: 0; y: 0
            width: 300; height: 150
            text: skin.host && skin.host.isSplitTested ? qsTranslate("tutorial", "slots_tutorial_tap_tab")
                                                       : qsTranslate("tutorial", "slots_tutorial_open_slots")
            actionButtonVisible: skin.host ? !skin.host.isSplitTested : false
        }
        // A small cabinet with three sevens and an arrow down to the tab.
        Item {
            objectName: "slotsSymbol"
            x: 316; y: 118
            width: 76; height: 176
            Box {
                width: 76; height: 92; radius: 10
                color: "#F32948"; border.color: Theme.ink; border.width: 3
                Box { x: 8; y: 8; width: 60; height: 14; radius: 7; color: Theme.gold }
                Box {
                    x: 7; y: 30; width: 62; height: 40; radius: 4
                    color: Theme.cardCream; border.color: Theme.ink; border.width: 2
                    Row {
                        anchors.centerIn: parent
                        spacing: 2
                        Repeater {
                            model: 3
                            OutlinedLabel {
                                width: 18; height: 30
                                fontFamily: "heavy"; fontSize: 24
                                color: "#F32948"; outlineWidth: 0
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: "7"
                            }
                        }
                    }
                }
            }
            // A gold arrowhead that bobs towards the tab: the lower half of a turned square.
            Item {
                id: arrow
                x: 14; y: 108
                width: 48; height: 26
                clip: true
                Rectangle {
                    x: 7; y: -17
                    width: 34; height: 34
                    rotation: 45
                    color: Theme.gold
                    border.color: Theme.ink; border.width: 2
                }
                // Three bobs, then a rest: a cue that catches the eye without drawing the
                // lobby again at every frame for as long as the hint stays up. The arrow's own y is
                // where it rests before the bobbing starts.
                SequentialAnimation on y { // qmllint disable property
                    running: skin.visible
                    loops: Animation.Infinite
                    SequentialAnimation {
                        loops: 3
                        NumberAnimation { from: 108; to: 124; duration: 500; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: 124; to: 108; duration: 500; easing.type: Easing.InOutQuad }
                    }
                    PauseAnimation { duration: 4000 }
                }
            }
        }
    }
    LabelButton {
        objectName: "exitButton"
        // At the bottom left, clear of the player's avatar and of the tab it points to.
        x: 12; y: 638; width: 170; height: 50
        buttonStyle: "secondary"
        fontSize: 20
        label: qsTranslate("tutorial", "tutorial_exit")
    }
}
