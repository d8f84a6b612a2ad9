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
        // A little smaller, to leave the rules room for a second line.
        scale: 0.86
        transformOrigin: Item.Top
        linkageName: "BWaysToWin"
    }

    Column {
        objectName: "linesGroup"
        x: 24; y: 142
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
        // The rules take the panel's whole inner width and a second line when they need it, so that
        // a long one keeps a readable size.
        x: 24; y: 206
        width: parent.width - 48
        spacing: 2
        Repeater {
            model: ["ways_to_win_daub", "ways_to_win_call", "ways_to_win_bad_call"]
            Row {
                spacing: 12
                Box {
                    y: 16
                    width: 16; height: 16; radius: 8
                    color: Theme.columns[index * 2 % 5]
                    border.color: Theme.white; border.width: 2
                }
                OutlinedLabel {
                    objectName: modelData + "Label"
                    width: callGroup.width - 28; height: 48
                    fit: true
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
