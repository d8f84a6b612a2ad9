import QtQuick
import Caldmere

// The choice of race character, under the buy buttons: a caption and the nine racers in a row, the
// chosen one ringed in gold. The phone state is a slimmer row.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property int cell: skin.state === "phone" ? 34 : 36
    implicitWidth: 460; implicitHeight: 46

    Box {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0.1, 0.3, 0.72)
        border.color: Theme.panelEdge; border.width: 2
    }
    OutlinedLabel {
        objectName: "chooseRacerLabel"
        x: 12; y: 4
        width: parent.width - characterList.width - 30; height: parent.height - 8
        fit: true
        fontSize: 18
        outlineWidth: 2
        verticalAlignment: Text.AlignVCenter
        color: Theme.gold
        text: qsTranslate("race", "race_avatar_choose")
    }
    ListView {
        id: characterList
        objectName: "characterList"
        x: parent.width - width - 10
        y: (parent.height - skin.cell) / 2
        width: count * skin.cell; height: skin.cell
        orientation: ListView.Horizontal
        interactive: false
        currentIndex: -1
        model: skin.host ? skin.host.characters : []
        delegate: MouseArea {
            objectName: "character" + modelData
            width: skin.cell; height: skin.cell
            onClicked: {
                characterList.currentIndex = index
                skin.host.selectionChangeHandler()
            }
            Box {
                anchors.fill: parent
                anchors.margins: 1
                radius: width / 2
                color: "transparent"
                border.color: Theme.gold
                border.width: 3
                visible: characterList.currentIndex === index
            }
            SymbolVisualElement {
                anchors.centerIn: parent
                width: 44; height: 44
                scale: (skin.cell - 8) / 44
                linkageName: "BRaceCharacter"
                frame: modelData
            }
        }
    }

    states: [
        State { name: "normal" },
        State { name: "phone" }
    ]
}
