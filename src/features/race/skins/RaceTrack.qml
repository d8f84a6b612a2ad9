import QtQuick
import Caldmere

// The race track of the progress view: nine posts along a lane from the start line to the chequered
// finish, the posts passed lit gold and the racer's helmet on the post reached.
Item {
    id: track
    property int steps: 9
    property int reached: 0
    property bool vertical: true
    readonly property real span: (vertical ? height : width) - 16
    readonly property real pitch: steps > 1 ? span / (steps - 1) : 0

    Box {
        anchors.centerIn: parent
        width: track.vertical ? 12 : parent.width
        height: track.vertical ? parent.height : 12
        radius: 6
        color: "#2A2F45"
        border.color: "#F4F4F4"; border.width: 1
    }
    RaceFlagStripe {
        cell: 4
        x: track.vertical ? (parent.width - 16) / 2 : parent.width - 8
        y: track.vertical ? 0 : (parent.height - 16) / 2
        width: track.vertical ? 16 : 8
        height: track.vertical ? 8 : 16
    }
    Repeater {
        model: track.steps
        Box {
            // Step 1 stands at the start, step 9 at the finish.
            readonly property real along: 8 + index * track.pitch
            x: (track.vertical ? track.width / 2 : (track.width - along)) - width / 2
            y: (track.vertical ? track.height - along : track.height / 2) - height / 2
            width: index + 1 === track.reached ? 16 : 8
            height: width
            radius: width / 2
            color: index < track.reached ? Theme.gold : "#5A6688"
            border.color: index + 1 === track.reached ? "#FF8C2A" : "transparent"
            border.width: 3
        }
    }
}
