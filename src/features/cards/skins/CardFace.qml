import QtQuick
import Caldmere

// The parts both card skins share, from the bottom up: the card picture, the column letters, the
// BINGO button, the 25 squares, the overlay layer and the play-again button with its price. The
// skin states say which are there: no squares or BINGO button once a call is judged good, nothing
// but the overlays on a card without a record.
Item {
    id: face
    property var host
    property bool phone: false
    width: 448; height: 543

    states: [
        State { name: "normal" }, State { name: "small" }, State { name: "selected" }, State { name: "big" },
        State { name: "bingoBig" }, State { name: "bingoSmall" }, State { name: "badCallBig" },
        State { name: "badCallSmall" }, State { name: "disabled" }
    ]

    readonly property bool hasCard: state !== "disabled"
    readonly property bool playing: hasCard && state !== "bingoBig" && state !== "bingoSmall"
                                    && state !== "badCallBig" && state !== "badCallSmall"

    // The card's picture and its letters never change in a round: drawn once and shown as one
    // picture, which the cards share, so that the renderer walks one node each frame where it walked
    // their items and boxes (some 23 items and 40 nodes on each card). Taken again when the symbol
    // arrives, the card is shown at another size, or the letters' face follows another language.
    // They are shown, never pressed: they stay out of the search for what a press reaches.
    StillPicture {
        objectName: "cardPicture"
        shared: true
        anchors.fill: parent
        visible: face.hasCard
        enabled: false
        key: (cardSymbol.hasLoaded ? "shown" : "loading") + "|" + (face.host ? face.host.scale : 1) + "|"
             + Theme.cyrillic

        SymbolVisualElement {
            id: cardSymbol
            objectName: "BBingoCard"
            anchors.fill: parent
            linkageName: "BBingoCard"
        }

        Row {
            objectName: "letterGroup"
            x: 24; y: 8
            spacing: 0
            Repeater {
                model: ["bTopLabel", "iTopLabel", "nTopLabel", "gTopLabel", "oTopLabel"]
                Item {
                    width: 80; height: 48
                    Box {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 8
                        color: Qt.darker(Theme.columns[index], 1.35)
                        Box {
                            anchors.fill: parent
                            anchors.bottomMargin: 3
                            radius: 8
                            gradient: Gradient {
                                GradientStop { position: 0.0; color: Qt.lighter(Theme.columns[index], 1.25) }
                                GradientStop { position: 1.0; color: Theme.columns[index] }
                            }
                        }
                    }
                    GlowLabel {
                        objectName: modelData
                        anchors.fill: parent
                        anchors.bottomMargin: 3
                        text: "BINGO".charAt(index)
                        color: Theme.white
                        fontFamily: "MikadoUltra"
                        fontSize: 32
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 2 })
                    }
                }
            }
        }
    }

    Item {
        id: bingoHolder
        x: 83; y: 461
        width: 282; height: 52
        visible: face.playing
        UIButton {
            objectName: "bingoButton"
            anchors.fill: parent
            linkageName: "BBingoButton"
        }
    }

    // The faces of the 25 squares, one picture, and the squares' one input area: a press on it goes to
    // the square under the point.
    CardSquares {
        id: squares
        x: 24; y: 58
        width: 400; height: 400
        visible: face.playing
        shownScale: face.host ? face.host.scale : 1
    }

    // The squares take their presses through the picture below: out of the search for what a press
    // reaches, they cost a press nothing.
    Grid {
        objectName: "dataGroup"
        x: 24; y: 58
        columns: 5
        rows: 5
        flow: Grid.TopToBottom
        visible: face.playing
        enabled: false
        Repeater {
            model: face.phone ? 0 : 25
            CardNumberItemRenderer { faces: squares }
        }
        Repeater {
            model: face.phone ? 25 : 0
            PhoneCardNumberItemRenderer { faces: squares }
        }
    }

    CardOverlayGroup {
        id: overlays
        objectName: "overlayGroup"
        width: face.width; height: face.height
        host: face.host
        stillFrames: face.phone
        opacity: fade
    }

    // A phone shows the card at about half its size: there the offer is drawn larger on the card,
    // so that it takes a finger and reads as the round's other buttons do.
    LabelButton {
        objectName: "playAgainButton"
        x: (448 - width) / 2; y: face.phone ? 318 : 330
        width: face.phone ? 300 : 200; height: face.phone ? 78 : 56
        fontSize: face.phone ? 30 : 20
        buttonStyle: "primary"
        label: qsTranslate("cards", "card_play_again")
        visible: overlays.playAgainShown
        opacity: overlays.playAgainOpacity
        enabled: overlays.playAgainEnabled
        onUiClick: overlays.playAgainClicked()
    }

    GlowLabel {
        objectName: "playAgainLabel"
        x: 124; y: face.phone ? 400 : 390
        width: 200; height: face.phone ? 44 : 36
        visible: overlays.playAgainShown
        opacity: overlays.playAgainOpacity
        text: face.host ? face.host.playAgainText : ""
        color: Theme.gold
        fontFamily: "MikadoUltra"
        fontSize: face.phone ? 32 : 26
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
    }
}
