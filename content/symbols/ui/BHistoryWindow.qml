import QtQuick
import Caldmere

// The history board's picture on tablets: a panel with the five column letters and every number
// from 1 to 75 in columns of fifteen. The grid starts at (10, 30) and measures 104 by 314, where
// the board lays its markers.
Clip {
    width: 124; height: 350
    totalFrames: 1
    Panel { anchors.fill: parent }
    Row {
        x: 10; y: 6
        Repeater {
            model: 5
            Box {
                width: 104 / 5; height: 21
                radius: 5
                color: Theme.columns[index]
                border.color: Qt.darker(Theme.columns[index], 1.4)
                OutlinedLabel {
                    anchors.fill: parent
                    text: "BINGO".charAt(index)
                    fontFamily: "MikadoUltra"
                    fontSize: 14
                    outlineWidth: 1.5
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    Box {
        x: 9; y: 29
        width: 106; height: 316
        radius: 6
        color: Qt.rgba(0, 0.1, 0.3, 0.45)
    }
    // The 75 numbers never change: drawn once and shown as one picture over the whole board, so
    // that it stands on whole pixels.
    StillPicture {
        anchors.fill: parent
        Grid {
            x: 10; y: 30
            columns: 5
            flow: Grid.TopToBottom
            Repeater {
                model: 75
                Item {
                    width: 104 / 5; height: 314 / 15
                    // One face in every language, narrower than the column letters', so that two
                    // figures at the look's size keep a gap between the columns.
                    BLabel {
                        anchors.fill: parent
                        text: index + 1
                        color: Theme.white
                        fontFamily: "DroidSansBold"
                        ownFace: true
                        fontSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
