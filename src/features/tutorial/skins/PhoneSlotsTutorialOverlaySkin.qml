import QtQuick
import Caldmere

// The slots hint over the phone's lobby: the tap blocker and the shade 600 to the left so that the cut-out
// stands over the slots tab at the right edge (the overlay moves them onto the lobby's own tab when it
// draws), the prompt beside the tab, and the exit button.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    width: 800
    height: 480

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
        x: 410
        y: 128
        width: 310
        height: 150

        SlotsTutorialPromptComponent {
            objectName: "promptComponent"
            x: 0; y: 0
            width: 300; height: 150
            text: skin.host && skin.host.isSplitTested ? qsTranslate("tutorial", "slots_tutorial_tap_tab")
                                                       : qsTranslate("tutorial", "slots_tutorial_open_slots")
            actionButtonVisible: skin.host ? !skin.host.isSplitTested : false
        }
    }
    LabelButton {
        objectName: "exitButton"
        // At the bottom left, beside PLAY, clear of the player's avatar and of the tab it points to; held
        // by its right end, so that a longer language's name widens it away from PLAY.
        x: 246 - width; y: 420; width: 170; height: 46
        buttonStyle: "secondary"
        fontSize: 18
        label: qsTranslate("tutorial", "tutorial_exit")
    }
}
