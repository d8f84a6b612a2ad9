import QtQuick
import Caldmere

// The race room list: a chequered title band, the five column headers, the rooms in rows under
// them (of 25, or on a phone of 42 with headers of 40, for a finger), and refresh and join below.
// While a list is on its way a spinner stands over the empty table.
Item {
    id: listSkin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
    readonly property int headerHeight: phone ? 40 : 30
    readonly property int rowHeight: phone ? 42 : 25
    // The columns fill the table inside its rim, 10 in from each side. The phone's screen is 800
    // wide: the list keeps 10 clear of each edge, its columns a little narrower. The cards' and the
    // length's columns hold their longest header ("Cartones", "Duración") at the headers' size; the
    // rooms' names give up the width.
    readonly property var widths: phone ? [227, 105, 128, 125, 155] : [261, 105, 118, 116, 160]
    readonly property int tableMargin: phone ? 10 : 20
    readonly property var columns: [
        { width: widths[0], label: qsTranslate("race", "race_rooms_column_name"), value: "nameColumn" },
        { width: widths[1], label: qsTranslate("race", "race_rooms_column_cost"), value: "costColumn" },
        { width: widths[2], label: qsTranslate("race", "race_rooms_column_cards"), value: "cardsColumn" },
        { width: widths[3], label: qsTranslate("race", "race_rooms_column_length"), value: "lengthColumn" },
        { width: widths[4], label: qsTranslate("race", "race_rooms_column_players"), value: "playersColumn" }
    ]
    implicitWidth: phone ? 780 : 820
    implicitHeight: phone ? 440 : 520

    Panel {
        anchors.fill: parent
    }
    RaceFlagStripe {
        x: 14; y: 14
        width: parent.width - 28; height: 16
    }
    Ribbon {
        objectName: "titleRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        width: 380
        text: qsTranslate("race", "race_rooms_title")
    }

    Box {
        id: table
        objectName: "roomsTable"
        x: listSkin.tableMargin; y: 44
        width: parent.width - 2 * listSkin.tableMargin
        height: parent.height - 44 - 74
        radius: 10
        color: Qt.rgba(0, 0.06, 0.22, 0.65)
        border.color: Theme.panelEdge; border.width: 2

        Row {
            id: headers
            objectName: "tabsList"
            x: 10; y: 6
            height: listSkin.headerHeight
            Repeater {
                model: listSkin.columns
                RaceListHeaderIR {
                    objectName: "header_" + modelData.value
                    height: listSkin.headerHeight
                    width: modelData.width
                    headerData: modelData
                    itemIndex: index
                    selected: listSkin.host ? listSkin.host.selectedHeader === index : false
                }
            }
        }
        Rectangle { x: 8; y: headers.y + headers.height + 2; width: parent.width - 16; height: 2; color: Theme.panelEdge; opacity: 0.6 }
        Column {
            id: rows
            objectName: "roomsList"
            x: 10; y: headers.y + headers.height + 8
            width: table.width - 20
            height: table.height - y - 6
            spacing: 2
            clip: true
            Repeater {
                model: listSkin.host ? listSkin.host.dataProvider : []
                RaceRoomListIR {
                    objectName: "raceRoom" + index
                    width: rows.width
                    height: listSkin.rowHeight
                    model: modelData
                    itemIndex: index
                    selected: listSkin.host ? listSkin.host.selectedIndex === index : false
                }
            }
        }
        BLabel {
            objectName: "emptyLabel"
            anchors.centerIn: parent
            width: parent.width - 40; height: 34
            visible: listSkin.host ? (!listSkin.host.isLoading && listSkin.host.dataProvider.length === 0) : false
            fontSize: 20
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("race", "race_rooms_empty")
        }
        RaceSpinner {
            objectName: "loadingSpinner"
            anchors.centerIn: parent
            width: 64; height: 64
            visible: listSkin.host ? listSkin.host.isLoading : false
            running: visible
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 62
        spacing: 30
        RaceButton {
            objectName: "refreshButton"
            color: Theme.blue
            text: qsTranslate("race", "race_rooms_refresh")
            enabled: listSkin.host ? !listSkin.host.isLoading : false
            onClicked: listSkin.host.refresh()
        }
        RaceButton {
            objectName: "joinButton"
            width: 200
            text: qsTranslate("race", "race_rooms_join")
            enabled: listSkin.host ? listSkin.host.selectedIndex >= 0 : false
            onClicked: listSkin.host.joinTableClickHandler()
        }
    }
}
