import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// How a bingo is won: three cards with a line lit on each, what counts as a line, how to call it,
// and what a bad call costs. It holds no state and binds nothing of the popup.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 700
    // Short enough that the title ribbon above the panel stays on a phone's screen.
    implicitHeight: 432

    PopupPanel {
        id: panel
        anchors.fill: parent
        title: qsTranslate("popup", "ways_to_win_title")
        // Its corner button is the popup's "closeButton": the popup closes itself on its press.
    }

    SymbolVisualElement {
        objectName: "waysToWinPicture"
        x: (parent.width - 330) / 2
        y: 34
        // A little smaller, to leave the rules room for their second lines.
        scale: 0.8
        transformOrigin: Item.Top
        linkageName: "BWaysToWin"
    }

    Column {
        objectName: "linesGroup"
        x: 24; y: 128
        width: parent.width - 48
        spacing: 4
        OutlinedLabel {
            objectName: "linesLabel"
            width: parent.width; height: 30
            fit: true
            fontSize: 22
            outlineWidth: 2
            color: Theme.gold
            text: qsTranslate("popup", "ways_to_win_lines")
        }
        OutlinedLabel {
            objectName: "freeSquareLabel"
            width: parent.width; height: 28
            fit: true
            fontSize: 19
            outlineWidth: 2
            text: qsTranslate("popup", "ways_to_win_free_square")
        }
    }
    Column {
        objectName: "callGroup"
        id: callGroup
        // The rules take the panel's whole inner width, each as many lines as it needs at one size,
        // so that a long one reads as large as the others.
        x: 24; y: 194
        width: parent.width - 48
        spacing: 2
        Repeater {
            model: ["ways_to_win_daub", "ways_to_win_call", "ways_to_win_bad_call"]
            Row {
                spacing: 12
                Box {
                    // Beside the rule's first line.
                    y: 7
                    width: 16; height: 16; radius: 8
                    color: Theme.columns[index * 2 % 5]
                    border.color: Theme.white; border.width: 2
                }
                OutlinedLabel {
                    objectName: modelData + "Label"
                    width: callGroup.width - 28; height: implicitHeight
                    wordWrap: true
                    fontSize: 19
                    horizontalAlignment: Text.AlignLeft
                    outlineWidth: 2
                    text: qsTranslate("popup", modelData)
                }
            }
        }
    }

    RewardsButton {
        objectName: "continueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 72
        width: 220
        text: qsTranslate("popup", "ways_to_win_continue")
        onClicked: skin.hostComponent.onContinueClick()
    }
}
