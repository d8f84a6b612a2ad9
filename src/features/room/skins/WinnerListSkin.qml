import QtQuick
import Caldmere

// The tablet winner list: a panel with its title over the rows of the round's winners. It ends
// under its last line, not at the foot of the place the room leaves it; rows past that place scroll.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 220; implicitHeight: 200

    Panel {
        objectName: "background"
        width: parent.width
        height: Math.min(parent.height, lines.height + 2 * lines.y)
    }
    Column {
        id: lines
        objectName: "lines"
        x: 8; y: 8
        width: parent.width - 16
        spacing: 4
        OutlinedLabel {
            objectName: "winnersLabel"
            width: parent.width; height: 28
            fit: true
            fontFamily: "heavy"
            fontSize: 22
            outlineWidth: 2
            outlineColor: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("game", "winner_list_title")
        }
        // Before the round's first bingo: a quiet line where the rows will come, as large as the
        // rows' names that will replace it, and on two lines where the language needs them rather
        // than smaller.
        Item {
            objectName: "winnersEmpty"
            width: parent.width; height: Math.max(40, emptyLine.implicitHeight + 12)
            visible: skin.hostComponent ? skin.hostComponent.winnerCount === 0 : true
            Box {
                anchors.fill: parent
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.08)
                border.color: Qt.rgba(0.44, 0.61, 0.94, 0.45); border.width: 1
            }
            OutlinedLabel {
                id: emptyLine
                objectName: "winnersEmptyLabel"
                anchors.fill: parent
                anchors.margins: 6
                fit: true
                wordWrap: true
                fontFamily: "extraBold"
                fontSize: 17
                outlineWidth: 0
                color: "#B9CBF3"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("game", "winner_list_empty")
            }
        }
        ListView {
            objectName: "winnerList"
            width: parent.width
            // As tall as its rows, each 32 high and 3 apart, up to as many whole rows as the place
            // left under the title holds (the room's holds the three medals); the rest scroll.
            height: Math.max(0, Math.min(count, Math.floor((skin.height - 2 * lines.y - 32 + 3) / 35)) * 35 - 3)
            visible: count > 0
            clip: true
            spacing: 3
            boundsBehavior: Flickable.StopAtBounds
            model: skin.hostComponent ? skin.hostComponent.winnerRows : null
            delegate: WinnerIRComponent {
                width: ListView.view.width
                height: 32
                itemIndex: index
                data: model.winner
            }
        }
    }
}
