import QtQuick
import Caldmere

// One power-up kind: its badge on the tile's background, the count in a bubble at the foot, and
// the additional count text a host may give.
Item {
    id: skin
    property var hostComponent
    width: 70; height: 70

    SymbolVisualElement {
        objectName: "background"
        anchors.fill: parent
    }
    SymbolVisualElement {
        objectName: "powerUpIcon"
        x: 9; y: 4
        width: 52; height: 52
        linkageName: skin.hostComponent ? skin.hostComponent.imageAssetName : ""
    }
    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 22
        width: 40; height: 22
        radius: 11
        visible: skin.hostComponent ? skin.hostComponent.count >= 0 : false
        color: Theme.ink
        border.color: Theme.gold; border.width: 2
        GlowLabel {
            objectName: "amountLabel"
            anchors.fill: parent
            anchors.margins: 2
            fit: true
            fontFamily: "heavy"
            fontSize: 15
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 2 })
            text: skin.hostComponent && skin.hostComponent.count >= 0 ? skin.hostComponent.count : ""
        }
    }
    BLabel {
        objectName: "awardLabel"
        x: 0; y: -14
        width: parent.width; height: 14
        fit: true
        fontFamily: "extraBold"
        fontSize: 12
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: skin.hostComponent ? skin.hostComponent.packageAwardCount : ""
    }
}
