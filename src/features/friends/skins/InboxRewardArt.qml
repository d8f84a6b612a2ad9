import QtQuick
import Caldmere

// The reward picture of an inbox row, by frame: 1 tokens, 2 power-ups, 3 keys, 4 coins; nothing
// for any other.
Item {
    id: art
    property int frame: 0
    implicitWidth: 58; implicitHeight: 58
    SymbolVisualElement { anchors.fill: parent; visible: art.frame === 1; linkageName: "BTokensIcon" }
    SymbolVisualElement { anchors.fill: parent; visible: art.frame === 2; linkageName: "BPowerupsIcon" }
    SymbolVisualElement {
        anchors.centerIn: parent
        width: parent.width; height: parent.height * 0.5
        visible: art.frame === 3
        linkageName: "StoreKeyArt"
    }
    SymbolVisualElement { anchors.fill: parent; visible: art.frame === 4; linkageName: "BCoinsIcon" }
}
