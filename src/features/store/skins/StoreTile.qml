import QtQuick
import Caldmere

// The frame of a store tile: a glossy card with the highlight ribbon on top, the package's
// picture, its amount, a second line and the buy button at the foot. The tile's skin fills in
// the texts and names the parts.
Item {
    id: tile
    property var host
    property string amountText: host ? host.currencyCount : ""
    property int count: host ? host.count : 0
    property string unitText: ""
    property string extraText: ""
    property string buttonText: ""
    property int buttonFontSize: 18
    property string buttonStyle: "primary"
    property bool showHighlight: true
    property bool showCoinOnButton: false
    // Where the picture starts: lower when a tile puts a mark of its own under the ribbon.
    property real artTop: 34
    width: 126

    Box {
        objectName: "background"
        x: 0; y: 14
        width: parent.width; height: parent.height - 14
        radius: 14
        color: "#0A1A4A"
        Box {
            anchors.fill: parent
            anchors.bottomMargin: 3
            radius: 14
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3E6FD8" }
                GradientStop { position: 0.55; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
            border.color: Theme.panelEdge; border.width: 2
        }
    }
    SymbolVisualElement {
        id: icon
        objectName: "icon"
        x: 8; y: tile.artTop
        width: parent.width - 16
        // Taller tiles give the picture the room; on a short tile the picture gives way, so that
        // the texts under it stay clear of the buy button.
        readonly property real textRoom: 30 + (tile.unitText !== "" ? 18 : 0) + (tile.extraText !== "" ? 18 : 0)
        height: Math.max(36, Math.min(Math.max(84, Math.min(150, tile.height - 190)), tile.height - y - textRoom - 56))
        linkageName: tile.host ? tile.host.iconLinkageName : ""
    }
    OutlinedLabel {
        objectName: "currencyCountLabel"
        x: 4; y: icon.y + icon.height
        width: parent.width - 8; height: 30
        fit: true
        minimumFontSize: 14
        fontFamily: "heavy"
        fontSize: 26
        outlineWidth: 2.5
        outlineColor: Theme.ink
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: tile.amountText
    }
    GlowLabel {
        objectName: "unitLabel"
        x: 4; y: icon.y + icon.height + 28
        width: parent.width - 8; height: 18
        fit: true
        fontFamily: "extraBold"
        fontSize: 14
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
        text: tile.unitText
    }
    GlowLabel {
        objectName: "freeLabel"
        x: 4; y: icon.y + icon.height + 46
        width: parent.width - 8; height: 18
        fit: true
        minimumFontSize: 9
        fontFamily: "extraBold"
        fontSize: 13
        color: "#9BF27A"
        horizontalAlignment: Text.AlignHCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
        text: tile.extraText
    }
    LabelButton {
        objectName: "buyButton"
        x: 8; y: parent.height - height - 10
        width: parent.width - 16; height: 42
        buttonStyle: tile.buttonStyle
        fontSize: tile.buttonFontSize
        label: tile.buttonText
        onUiClick: tile.host.buyClick()
    }
    SymbolVisualElement {
        objectName: "highlightElement"
        visible: tile.showHighlight
        x: 6; y: 0
        width: parent.width - 12; height: 30
        linkageName: "BStoreHighlight"
        frame: tile.showHighlight && tile.host ? tile.host.highlightFrame : 1
    }
    BLabel {
        objectName: "highlightLabel"
        visible: tile.showHighlight
        x: 10; y: 2
        width: parent.width - 20; height: 24
        fit: true
        minimumFontSize: 9
        fontFamily: "heavy"
        fontSize: 15
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: tile.showHighlight && tile.host ? tile.host.highlightText : ""
    }
}
