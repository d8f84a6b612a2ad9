import QtQuick
import Caldmere

// The tablet winner list: a panel with its title over the rows of the round's winners.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 220; implicitHeight: 200

    Panel {
        objectName: "background"
        anchors.fill: parent
    }
    Column {
        anchors.fill: parent
        anchors.margins: 8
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
        // Before the round's first bingo: a quiet line where the rows will come.
        Item {
            objectName: "winnersEmpty"
            width: parent.width; height: 40
            visible: skin.hostComponent ? skin.hostComponent.winnerCount === 0 : true
            Box {
                anchors.fill: parent
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.08)
                border.color: Qt.rgba(0.44, 0.61, 0.94, 0.45); border.width: 1
            }
            OutlinedLabel {
                anchors.fill: parent
                anchors.margins: 6
                fit: true
                wordWrap: true
                fontFamily: "extraBold"
                fontSize: 16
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
            height: parent.height - 32
            clip: true
            spacing: 3
            boundsBehavior: Flickable.StopAtBounds
            model: skin.hostComponent ? skin.hostComponent.winnerRows : null
            delegate: WinnerIRComponent {
                width: ListView.view.width
                height: 34
                itemIndex: index
                data: model.winner
            }
        }
    }
}
