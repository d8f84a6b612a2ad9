import QtQuick
import Caldmere

// Five bingo balls, one of each column with its letter, heaped as a greeting.
Item {
    width: 220; height: 110
    Repeater {
        model: [{"x": 0, "y": 46, "size": 60}, {"x": 42, "y": 12, "size": 66}, {"x": 80, "y": 40, "size": 70},
                {"x": 122, "y": 8, "size": 64}, {"x": 160, "y": 48, "size": 60}]
        Ball {
            x: modelData.x; y: modelData.y
            width: modelData.size; height: modelData.size
            tone: Theme.columns[index]
            OutlinedLabel {
                anchors.centerIn: parent
                width: parent.width * 0.66; height: width
                text: ["B", "I", "N", "G", "O"][index]
                fontFamily: "MikadoBlack"
                fontSize: parent.width * 0.42
                color: Qt.darker(Theme.columns[index], 1.15)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
