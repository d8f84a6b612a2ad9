import QtQuick
import Caldmere

// Every piece of the kit and every look of the labels, buttons, tabs, toggles and meters at once,
// for the kit picture.
Item {
    id: board
    property var hostComponent
    readonly property bool phone: hostComponent.isPhone
    readonly property real gap: phone ? 6 : 10

    Panel {
        anchors.fill: parent
        anchors.margins: board.gap
    }
    // The phone shows the same catalogue a little smaller, so that it fits its 800 by 480.
    Column {
        x: board.gap * 2.5; y: board.gap * 2.5
        spacing: board.gap
        scale: board.phone ? 0.8 : 1
        transformOrigin: Item.TopLeft
        Row {
            spacing: board.gap * 2
                Column {
                    spacing: board.phone ? 0 : 2
                    BLabel { labelStyle: "primary"; text: "Primary 30" }
                    BLabel { labelStyle: "secondary"; text: "Secondary 25" }
                    BLabel { labelStyle: "secondary20"; text: "Secondary 20" }
                    BLabel { labelStyle: "tertiary"; text: "Tertiary 20"; color: Theme.gold }
                    BLabel { labelStyle: "tertiary15"; text: "Tertiary 15"; color: Theme.gold }
                    BLabel { labelStyle: "number"; text: "1 234 567" }
                    BLabel { labelStyle: "button"; text: "Button 20" }
                }
                Column {
                    spacing: 4
                    GlowLabel { text: "Glow label"; fontSize: 22; styles: ({ glowColor: "#00194C", glowStrength: 6 }) }
                    DropShadowLabel { text: "Drop shadow label"; fontSize: 20 }
                    GlowAndShadowLabel { text: "Glow and shadow"; fontSize: 20; styles: ({ glowColor: "#00194C", shadowStrength: 1, shadowDistance: 3 }) }
                    OutlinedLabel { text: "Outlined caption"; fontSize: 24 }
                    OutlinedLabel { width: 150; height: 30; fit: true; fontSize: 24; text: "Shrinks to fit this box" }
                    HtmlLabel { width: 190; fontSize: 15; text: "<b>Html</b> label with <i>simple</i> markup" }
                }
            Column {
                spacing: board.gap
                Item { objectName: "tipSlot"; width: 264; height: 120 }
                Item {
                    width: 130; height: 130
                    Burst { anchors.fill: parent; rotation: 8 }
                    Sparkle { x: 12; y: 10; width: 30; height: 30 }
                    Sparkle { x: 88; y: 70; width: 20; height: 20 }
                    OutlinedLabel { anchors.centerIn: parent; text: "WIN"; fontSize: 34 }
                }
            }
        }
        Row {
            spacing: board.gap * 2
                Grid {
                    id: buttons
                    columns: 4
                    spacing: board.gap
                    LabelButton { objectName: "primaryNormal"; buttonStyle: "primary"; label: "Play" }
                    Item {
                        width: 100; height: 44
                        SymbolVisualElement { linkageName: "BButtonPrimary"; frame: 2 }
                        DropShadowLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; fontFamily: "MikadoBlack"; text: "Over"; outlineWidth: 2; outlineColor: "#99001040" }
                    }
                    LabelButton { objectName: "primaryPressed"; buttonStyle: "primary"; label: "Pressed" }
                    LabelButton { buttonStyle: "primary"; label: "Inactive"; active: false }
                    LabelButton { buttonStyle: "secondary"; label: "Friends" }
                    Item {
                        width: 100; height: 44
                        SymbolVisualElement { linkageName: "BButtonSecondary"; frame: 2 }
                        DropShadowLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; fontFamily: "MikadoBlack"; text: "Over"; outlineWidth: 2; outlineColor: "#99001040" }
                    }
                    Item {
                        width: 100; height: 44
                        SymbolVisualElement { linkageName: "BButtonSecondary"; frame: 3 }
                        DropShadowLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: 1; fontFamily: "MikadoBlack"; text: "Pressed"; outlineWidth: 2; outlineColor: "#99001040" }
                    }
                    LabelButton { buttonStyle: "secondary"; label: "Inactive"; active: false }
                    LabelButton { buttonStyle: "tertiary"; label: "Buy coins now" }
                    Item {
                        width: 100; height: 44
                        SymbolVisualElement { linkageName: "BButtonTertiary"; frame: 2 }
                        DropShadowLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; fontFamily: "MikadoBlack"; text: "Over"; outlineWidth: 2; outlineColor: "#99001040" }
                    }
                    Item {
                        width: 100; height: 44
                        SymbolVisualElement { linkageName: "BButtonTertiary"; frame: 3 }
                        DropShadowLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: 1; fontFamily: "MikadoBlack"; text: "Pressed"; outlineWidth: 2; outlineColor: "#99001040" }
                    }
                    LabelButton { buttonStyle: "tertiary"; label: "Inactive"; active: false }
                }
                Column {
                    spacing: board.gap
                    UIProgressBar { objectName: "barEmpty"; width: 180; height: 18; progress: 0 }
                    UIProgressBar { objectName: "barHalf"; width: 180; height: 18; progress: 50 }
                    UIProgressBar { objectName: "barFull"; width: 180; height: 18; progress: 100 }
                    Meter { width: 180; height: 16; value: 0.7; fill: Theme.goGreen }
                    Ribbon { width: 200; height: 40; text: "Level up!" }
                }
        }
        Flow {
            width: 800
            spacing: board.gap * 2
            Row {
                spacing: 2
                BTabButton { objectName: "coinsTab"; linkageName: "BTab"; label: "Coins"; selected: true }
                BTabButton { linkageName: "BTab"; label: "Tokens" }
                BTabButton { linkageName: "BTab"; label: "Power-ups" }
            }
            Row {
                spacing: board.gap
                UIToggleButtonComponent { objectName: "musicToggle"; linkageName: "BToggle"; selected: true }
                UIToggleButtonComponent { objectName: "soundToggle"; linkageName: "BToggle" }
                ClosePopupButton { }
                Badge { text: "3" }
                Badge { text: "99+" }
            }
            Row {
                spacing: board.gap
                Pill { text: "12 500" }
                Pill { text: "340"; fill: "#3A1D73" }
            }
        }
    }
}
