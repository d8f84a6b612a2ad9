import QtQuick
import Caldmere

// The tool tip: a title, a message and a line of statistics on a small panel.
Item {
    id: skin
    property var hostComponent
    property int padding: 12
    implicitWidth: texts.width + 2 * padding
    implicitHeight: texts.height + 2 * padding

    Panel { anchors.fill: parent; radius: 10 }
    Column {
        id: texts
        objectName: "group"
        x: skin.padding; y: skin.padding
        width: 240
        spacing: 4
        BLabel {
            objectName: "title"
            width: parent.width
            labelStyle: "secondary20"
            fit: true
            text: skin.hostComponent.title
        }
        GlowLabel {
            objectName: "message"
            width: parent.width
            wordWrap: true
            fontFamily: "bold"
            fontSize: 15
            text: skin.hostComponent.message
            styles: ({ glowColor: "#00194C", glowStrength: 3, glowBlurXY: 2 })
        }
        GlowLabel {
            objectName: "stats"
            width: parent.width
            visible: text.length > 0
            fontFamily: "bold"
            fontSize: 14
            color: Theme.gold
            text: skin.hostComponent.stats
        }
    }
    states: [ State { name: "default" } ]
}
