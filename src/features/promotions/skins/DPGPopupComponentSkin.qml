import QtQuick
import QtQuick.Shapes
import Caldmere

// The daily prize popup: the run of five days on a meter, the wheel under its pointer on the left,
// the call to spin and the action button on the right, and on the last day the won prize in place
// of the wheel. The component sets the visibility of every part that follows the game state
// (action button, marquee, wheel, winner, close button, hints); this skin only lays them out.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 800
    implicitHeight: 500

    states: [
        State { name: "celebrateWin" }, State { name: "platinumSpinning" }, State { name: "eligible" },
        State { name: "reBuy" }, State { name: "spinning" }, State { name: "purchasing" }, State { name: "error" }
    ]

    Panel {
        objectName: "backgroundElement"
        anchors.fill: parent
        topColor: skin.host && skin.host.backgroundFrame === 2 ? "#7C2FB0" : Theme.panelTop
        bottomColor: skin.host && skin.host.backgroundFrame === 2 ? "#3A0F63" : Theme.panelBottom
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 40; y: 16
        width: parent.width - 80; height: 48
        fit: true
        fontFamily: "heavy"
        fontSize: 36
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("dpg", "dpg_popup_title")
    }

    // The run of days: five pips over a meter that fills 15 frames a day, each pip wide enough for
    // its caption to read at 18 px in every language, on either layout.
    Item {
        objectName: "BProgressMeter"
        x: 416; y: 78
        width: 370; height: 70
        Meter {
            x: 0; y: 44
            width: parent.width; height: 18
            value: skin.host ? skin.host.meterFrame / 75 : 0
        }
        Row {
            x: 0; y: 0
            spacing: 0
            Repeater {
                model: 5
                Item {
                    width: 74; height: 40
                    Pill {
                        objectName: "dayPill" + (index + 1)
                        anchors.centerIn: parent
                        width: 72; height: 36
                        captionMargin: 6
                        fontSize: 18
                        fill: skin.host && skin.host.meterFrame >= (index + 1) * 15 ? Theme.goGreen : Theme.ink
                        text: qsTranslate("dpg", "dpg_popup_day").arg(index + 1)
                    }
                }
            }
        }
    }

    Item {
        objectName: "spinnerGroup"
        x: 30; y: 90
        width: 380; height: 380

        Box {
            anchors.fill: parent
            anchors.margins: -6
            radius: width / 2
            color: "#0A1740"
            border.color: Theme.panelEdge
            border.width: 3
        }
        DPGSpinnerComponent {
            objectName: "spinner"
            anchors.centerIn: parent
            width: 360; height: 360
        }
        Box {
            objectName: "BSpinnerCenter"
            anchors.centerIn: parent
            width: 70; height: 70; radius: 35
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FFE98A" }
                GradientStop { position: 1.0; color: "#C98A00" }
            }
            border.color: "#8A5A00"; border.width: 3
            KitShape {
                anchors.centerIn: parent
                width: 38; height: 38
                kind: KitShape.Star
                color: "#FFF8E3"
            }
        }
        // The pointer at twelve o'clock: a solid red arrowhead with a darker edge and a shine on
        // its left face, pinned by a gold stud.
        Item {
            objectName: "BWheelStop"
            x: parent.width / 2 - 24; y: -22
            width: 48; height: 62
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "#6E0A18"; strokeWidth: 3
                    joinStyle: ShapePath.RoundJoin
                    fillGradient: LinearGradient {
                        x1: 0; y1: 0; x2: 48; y2: 0
                        GradientStop { position: 0.0; color: "#FF6A7E" }
                        GradientStop { position: 0.5; color: "#F32948" }
                        GradientStop { position: 1.0; color: "#B5132C" }
                    }
                    startX: 24; startY: 2
                    PathArc { x: 46; y: 22; radiusX: 22; radiusY: 22 }
                    PathLine { x: 24; y: 60 }
                    PathLine { x: 2; y: 22 }
                    PathArc { x: 24; y: 2; radiusX: 22; radiusY: 22 }
                }
                ShapePath {
                    strokeWidth: -1
                    fillColor: Qt.rgba(1, 1, 1, 0.35)
                    startX: 10; startY: 14
                    PathArc { x: 24; y: 6; radiusX: 18; radiusY: 18 }
                    PathLine { x: 24; y: 50 }
                    PathLine { x: 10; y: 26 }
                    PathLine { x: 10; y: 14 }
                }
            }
            Box {
                x: 15; y: 13
                width: 18; height: 18; radius: 9
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#FFE98A" }
                    GradientStop { position: 1.0; color: "#C98A00" }
                }
                border.color: "#8A5A00"; border.width: 2
            }
        }
    }

    Item {
        objectName: "winnerGroup"
        x: 30; y: 90
        width: 380; height: 380
        visible: false
        OutlinedLabel {
            objectName: "winnerLabel"
            x: 0; y: 10
            width: parent.width; height: 44
            fit: true
            fontFamily: "heavy"
            fontSize: 32
            outlineWidth: 3
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("dpg", "dpg_popup_winner")
        }
        Row {
            objectName: "placeList"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            Repeater {
                model: skin.host ? skin.host.rewardItems : []
                DailyPrizeItemRenderer { reward: modelData }
            }
        }
    }

    BLabel {
        objectName: "chooseLabel"
        visible: !(skin.host && skin.host.won)
        x: 440; y: 170
        width: 310; height: 110
        wordWrap: true
        fit: true
        fontFamily: "extraBold"
        fontSize: 24
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("dpg", "dpg_popup_choose")
    }

    // The button's gold frame follows the button, which its caption may widen.
    Box {
        objectName: "BButtonMarquee"
        x: contextButton.x - 8; y: 318
        width: contextButton.width + 16; height: 84
        radius: 24
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        opacity: 0.9
    }
    LabelButton {
        id: contextButton
        objectName: "contextButton"
        // Centred on the right-hand column, however long its caption.
        x: 600 - width / 2; y: 326
        width: 260; height: 68
        buttonStyle: "primary"
        fontSize: 28
        label: skin.host ? skin.host.contextButtonText : ""
        onUiClick: skin.host.onContextButtonClick()
    }

    Item {
        objectName: "returnHintGroup"
        x: 440; y: 410
        width: 310; height: 60
        visible: false
        Pill {
            objectName: "returnHintElement"
            anchors.fill: parent
            wordWrap: true
            fontSize: 21
            text: qsTranslate("dpg", "dpg_popup_return_hint")
        }
    }
    Item {
        objectName: "dontmissHintGroup"
        x: 440; y: 410
        width: 310; height: 60
        visible: false
        Pill {
            objectName: "dontmissHintElement"
            anchors.fill: parent
            wordWrap: true
            fontSize: 21
            fill: "#7C2FB0"
            text: qsTranslate("dpg", "dpg_popup_dontmiss")
        }
    }
    // After a spin, in place of the call to spin: what the wheel gave.
    Item {
        objectName: "wonGroup"
        x: 440; y: 160
        width: 310; height: 150
        visible: skin.host ? skin.host.won : false
        OutlinedLabel {
            objectName: "wonLabel"
            x: 0; y: 0
            width: parent.width; height: 44
            fit: true
            fontFamily: "heavy"
            fontSize: 34
            outlineWidth: 3
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("dpg", "dpg_popup_winner")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54
            spacing: 10
            BitmapLoaderVisualElement {
                width: 72; height: 72
                url: skin.host ? skin.host.wonPictureUrl : ""
            }
            OutlinedLabel {
                objectName: "wonAmountLabel"
                width: Math.min(210, implicitWidth); height: 72
                fit: true
                wordWrap: !(skin.host && skin.host.wonAmount > 0)
                fontFamily: "heavy"
                fontSize: skin.host && skin.host.wonAmount > 0 ? 48 : 26
                outlineWidth: 3
                color: Theme.white
                verticalAlignment: Text.AlignVCenter
                text: !skin.host ? "" : skin.host.wonAmount > 0
                      ? Theme.amount(skin.host.wonAmount) : skin.host.wonName
            }
        }
    }

    BLabel {
        objectName: "dontmissLabel"
        visible: !(skin.host && skin.host.won)
        x: 440; y: 285
        width: 310; height: 28
        fit: true
        fontFamily: "bold"
        fontSize: 18
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("dpg", "dpg_popup_tomorrow")
    }
    // The first-run arrow under the close button's left, turned up to point into it, clear of the
    // title and the run of days.
    Shape {
        objectName: "hintCloseArrow"
        x: parent.width - 90; y: 22
        width: 50; height: 40
        transformOrigin: Item.Right
        rotation: -38
        visible: false
        ShapePath {
            strokeColor: Theme.ink; strokeWidth: 3
            fillColor: Theme.gold
            startX: 0; startY: 14
            PathLine { x: 30; y: 14 }
            PathLine { x: 30; y: 2 }
            PathLine { x: 48; y: 20 }
            PathLine { x: 30; y: 38 }
            PathLine { x: 30; y: 26 }
            PathLine { x: 0; y: 26 }
            PathLine { x: 0; y: 14 }
        }
    }

    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 44; height: 44
    }

    Item {
        objectName: "overlayGroup"
        anchors.fill: parent
    }
}
