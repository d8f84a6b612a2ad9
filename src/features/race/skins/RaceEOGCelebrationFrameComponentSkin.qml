import QtQuick
import Caldmere

// The race's result: a trophy on a burst with a place flag for each bingo won, or the chequered
// flag alone when the player won none.
Item {
    id: frameSkin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 620
    implicitHeight: 320

    Burst {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 230; height: 230
        visible: frameSkin.state === "earnedBingos"
    }
    RaceTrophy {
        objectName: "trophy"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 140; height: 160
        won: frameSkin.state === "earnedBingos"
    }
    Row {
        objectName: "rankRow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        spacing: 10
        Repeater {
            model: frameSkin.host ? frameSkin.host.rankArray : []
            Badge {
                width: 44; height: 44
                text: modelData
            }
        }
    }
    OutlinedLabel {
        objectName: "resultLabel"
        x: 20; y: frameSkin.state === "earnedBingos" ? 250 : 210
        width: parent.width - 40; height: 44
        fit: true
        fontSize: 28
        outlineWidth: 2.5
        horizontalAlignment: Text.AlignHCenter
        text: frameSkin.state === "earnedBingos" ? qsTranslate("race", "race_eog_won")
                                                 : qsTranslate("race", "race_eog_no_bingos")
    }

    states: [
        State { name: "earnedBingos" },
        State { name: "noBingos" }
    ]
}
