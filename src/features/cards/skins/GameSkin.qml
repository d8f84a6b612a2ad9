import QtQuick
import Caldmere

// The bingo room on a tablet, below the navigation bar and the row of daily offers under it.
// Down the left the history board, the fix-cards button with its price and the tournament; in
// the middle the four card slots, or, between rounds, the round's message and the buying area;
// down the right the ball strip with the ring of the newest ball, the power-up bar, the room's
// status, the winners and the chat. The places marked "place" are filled by the components that
// drive them; the skin states, named after the room states, say what shows.
Item {
    id: skin
    property var hostComponent
    readonly property bool raceRoom: hostComponent ? hostComponent.isRaceRoom : false
    // The player holds cards for the coming round: the bought button shows so where it was chosen,
    // and nothing asks any more to choose cards.
    readonly property bool holdsCards: ["waitingForRoundWithCardsState", "countdownWithCardsState",
                                        "roundEndingWithCardsState",
                                        "roundRunningWithoutCardsWithBingosOwnsCardsState"].indexOf(state) >= 0
    width: 860; height: 700

    // -- the left column -------------------------------------------------------------------------

    // The history board goes here.
    Item {
        id: historyPlace
        objectName: "historyPlace"
        x: 6; y: 146
        width: 108; height: 330
        HistoryComponent {
            objectName: "history"
            anchors.horizontalCenter: parent.horizontalCenter
            scale: Math.min(parent.width / width, parent.height / height)
            transformOrigin: Item.Top
        }
    }

    Item {
        id: fixCards
        x: 6; y: 484
        width: 108; height: 74
        LabelButton {
            id: fixButton
            objectName: "fixCardButton"
            width: parent.width; height: 44
            buttonStyle: "secondary"
            fontSize: 15
            // A long word keeps its size and the button stays in its column, short of the cards.
            captionMargin: 10
            label: qsTranslate("game", "game_skin_fix_cards")
            HoverHandler { id: fixHover }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            height: 26
            spacing: 6
            // The token is drawn on a 58-unit square: shown at half size, it stays within the row
            // instead of reaching over the tournament below.
            Item {
                width: 30; height: 26
                anchors.verticalCenter: parent.verticalCenter
                SymbolVisualElement {
                    objectName: "BTokensIcon"
                    anchors.centerIn: parent
                    width: 58; height: 58
                    scale: 0.5
                    linkageName: "BTokensIcon"
                }
            }
            GlowLabel {
                objectName: "fixPriceLabel"
                width: Math.max(24, implicitWidth); height: 26
                fontFamily: "heavy"
                fontSize: 20
                color: Theme.gold
                verticalAlignment: Text.AlignVCenter
                styles: ({ glowColor: Theme.ink, glowBlurXY: 4, glowStrength: 4 })
                text: skin.hostComponent ? "" + skin.hostComponent.fixCardPrice : ""
            }
        }
    }

    // The fix-cards button's tooltip: what the button does.
    Panel {
        id: fixTooltip
        x: 118; y: 440
        width: 280; height: 96
        z: 20
        visible: fixHover.hovered
        Column {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 4
            OutlinedLabel {
                width: parent.width; height: 26
                fit: true
                fontFamily: "heavy"
                fontSize: 19
                outlineWidth: 2
                color: Theme.gold
                outlineColor: Theme.ink
                text: qsTranslate("game", "game_skin_fix_cards")
            }
            GlowLabel {
                width: parent.width; height: 46
                wordWrap: true
                fit: true
                fontFamily: "bold"
                fontSize: 15
                color: Theme.white
                styles: ({ glowColor: Theme.ink, glowBlurXY: 2, glowStrength: 2 })
                text: qsTranslate("game", "game_skin_fix_tooltip_1") + "\n" + qsTranslate("game", "game_skin_fix_tooltip_2")
            }
        }
    }

    // The room's tournament goes here.
    Item {
        id: tournamentPlace
        objectName: "tournamentPlace"
        // From under the fix button's price to 8 units above the window's foot, as wide as the
        // column left of the cards.
        x: 2; y: 556
        width: 118; height: 136
        visible: skin.hostComponent ? skin.hostComponent.isTournamentEnabled && !skin.raceRoom : false
        // Laid out at the column's width and drawn at full size, so that its rows read.
        BingoTournamentComponent {
            objectName: "tournamentComponent"
            anchors.fill: parent
        }
    }

    // -- the ball strip and the power-up bar, at the top of the right column ----------------------

    // The ball strip goes here.
    Item {
        id: ballStripPlace
        objectName: "ballStripPlace"
        x: 592; y: 124
        width: 262; height: 64
        visible: false
        // Four balls of 40 in the window, the newest at the left; the older ones slide out of it.
        // The window is four places of 60 wide (the strip's margins of 30 on either side), so that
        // the fifth ball, which reaches left of its place, stays out of it.
        NumberScrollComponent {
            objectName: "numberScrollComponent"
            width: 4 * 60 + 60
            scale: 40 / 52
            transformOrigin: Item.TopLeft
            x: (parent.width - width * scale) / 2
            y: (parent.height - height * scale) / 2
        }
    }

    // Rings the newest ball, sized to one ball and centred on the strip's first place.
    Item {
        id: ballSelection
        x: 629; y: 133
        width: 46; height: 46
        visible: false
        SymbolVisualElement {
            objectName: "bingoBallSelection"
            anchors.fill: parent
            linkageName: "BBingoBallSelection"
        }
    }

    // The power-up bar goes here.
    Item {
        id: powerupBarPlace
        objectName: "powerupBarPlace"
        x: 592; y: 194
        width: 262; height: 56
        PowerupBarComponent {
            objectName: "powerupBarComponent"
            anchors.centerIn: parent
            width: 200; height: 68
            scale: 0.82
        }
    }

    // -- the middle ------------------------------------------------------------------------------

    Item {
        objectName: "cardComponentGroup"
        x: 122; y: 146
        width: 460; height: 552
        // Shown by the view when cards arrive.
        visible: false
        CardComponent {
            objectName: "card1"
            width: 448; height: 543
            cardIndex: 0
        }
        CardComponent {
            objectName: "card2"
            x: 236
            width: 448; height: 543
            cardIndex: 1
        }
        CardComponent {
            objectName: "card3"
            y: 278
            width: 448; height: 543
            cardIndex: 2
        }
        CardComponent {
            objectName: "card4"
            x: 236; y: 278
            width: 448; height: 543
            cardIndex: 3
        }
    }

    // The round's message; race rooms have their own, and no round-start cue. It stands between
    // the buy-more offer's band and "Choose your cards"; a race room's a little lower and shorter,
    // under the target picker that a waiting power-up shows between rounds.
    Item {
        id: messageWindowPlace
        x: 142; y: skin.raceRoom ? 170 : 150
        width: 420; height: skin.raceRoom ? 62 : 76
        Loader {
            anchors.fill: parent
            active: !skin.raceRoom
            sourceComponent: MessageWindowComponent { objectName: "messageWindowComponent" }
        }
        Loader {
            anchors.fill: parent
            active: skin.raceRoom
            sourceComponent: RaceMessageWindowComponent { objectName: "raceMessageWindowComponent" }
        }
    }

    // The buying area: the choose label, the buy buttons and, beside each, its power-up offer.
    Item {
        id: buyingArea
        objectName: "buyingArea"
        anchors.fill: parent
        visible: false
        OutlinedLabel {
            objectName: "chooseLabel"
            visible: !skin.holdsCards
            // Above where the buy hint's arrows bob, from y 278 down onto the first button.
            x: 122; y: 234
            width: 460; height: 40
            fit: true
            fontFamily: "heavy"
            fontSize: 30
            outlineWidth: 4
            color: Theme.white
            outlineColor: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("cards", "game_choose_cards")
        }
        // The four buy buttons in a row.
        Item {
            x: 124; y: 316
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            CardPurchaseComponent {
                objectName: "cardPurchase1"
                anchors.fill: parent
                index: 1
            }
        }
        Item {
            x: 240; y: 316
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            CardPurchaseComponent {
                objectName: "cardPurchase2"
                anchors.fill: parent
                index: 2
            }
        }
        Item {
            x: 356; y: 316
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            CardPurchaseComponent {
                objectName: "cardPurchase3"
                anchors.fill: parent
                index: 3
            }
        }
        Item {
            x: 472; y: 316
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            CardPurchaseComponent {
                objectName: "cardPurchase4"
                anchors.fill: parent
                index: 4
            }
        }
    }
    Item {
        id: waitOfferArea
        objectName: "waitOfferArea"
        anchors.fill: parent
        visible: false
        // The power-up offer under buy button N, shown by the view once N is bought.
        Item {
            x: 124; y: 442
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            GameWaitPurchaseComponent {
                objectName: "gameWaitPurchaseComponent1"
                anchors.fill: parent
                visible: false
            }
        }
        Item {
            x: 240; y: 442
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            GameWaitPurchaseComponent {
                objectName: "gameWaitPurchaseComponent2"
                anchors.fill: parent
                visible: false
            }
        }
        Item {
            x: 356; y: 442
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            GameWaitPurchaseComponent {
                objectName: "gameWaitPurchaseComponent3"
                anchors.fill: parent
                visible: false
            }
        }
        Item {
            x: 472; y: 442
            width: 118; height: 132
            scale: 0.92
            transformOrigin: Item.TopLeft
            GameWaitPurchaseComponent {
                objectName: "gameWaitPurchaseComponent4"
                anchors.fill: parent
                visible: false
            }
        }
    }

    SymbolVisualElement {
        objectName: "buyCardsTutorialElement"
        // Its ring on the first buy button, the arrows bobbing down onto it.
        x: 105; y: 282
        width: 210; height: 140
        scale: 0.7
        transformOrigin: Item.TopLeft
        linkageName: "BBuyCardsPointer"
        visible: false
    }

    TipComponent {
        id: tipPlace
        objectName: "tipComponent"
        x: 142; y: 600
        width: 420; height: 84
        visible: false
    }

    Item {
        id: gameOver
        x: 142; y: 322
        width: 420; height: 200
        z: 10
        SymbolVisualElement {
            objectName: "gameOverElement"
            anchors.fill: parent
            linkageName: "BGameOver"
            visible: false
        }
    }

    // The buy-more offer takes the free band between the navigation bar's second row and the
    // cards, from the history board's edge to the ball strip, so it covers none of the room's
    // panels and its words keep their size in every language; the bingos-left urgency pop. Each
    // shows itself.
    BuyMoreTooltip {
        objectName: "buyMoreTooltip"
        x: 140; y: 107
        width: 450; height: 38
        z: 11
    }
    UrgencyAnimationComponent {
        objectName: "urgencyAnimation"
        x: 242; y: 370
        width: 220; height: 80
        z: 12
    }

    // -- race rooms ------------------------------------------------------------------------------

    // The player's race stands in the left column where a normal room keeps its tournament, the
    // choice of racer under the buy buttons while cards can be bought, and the target picker, only
    // while a power-up waits for its target, over the cards' headers.
    Loader {
        id: raceViews
        anchors.fill: parent
        z: 13
        active: skin.raceRoom
        sourceComponent: Item {
            RaceGameProgressComponent {
                objectName: "raceGameProgressComponent"
                x: 6; y: 562
                width: 108; height: 132
            }
            QuibAvatarSelector {
                objectName: "quibAvatarSelector"
                x: 122; y: 550
                width: 460; height: 46
                visible: buyingArea && buyingArea.visible
            }
            RacePowerupTargetSelectorComponent {
                objectName: "racePowerupTargetSelector"
                x: 122; y: 104
                width: 460; height: 62
            }
        }
    }

    // -- the right column ------------------------------------------------------------------------

    GameStatusComponent {
        objectName: "gameStatusComponent"
        x: 610; y: 256
        width: 226; height: 170
    }
    // The winner list and the chat go here.
    Item {
        id: winnersPlace
        objectName: "winnersPlace"
        x: 592; y: 432
        width: 262; height: 120
        WinnerListComponent {
            objectName: "gameWinnerComponent"
            width: 328; height: 150
            scale: 0.8
            transformOrigin: Item.TopLeft
        }
    }
    Item {
        id: chatPlace
        objectName: "chatPlace"
        x: 592; y: 558
        width: 262; height: 136
        // Drawn a little smaller than its own size: its title as large as the winners' above it
        // and its lines as large as their line.
        ChatComponent {
            objectName: "chatComponent"
            width: 308; height: 160
            scale: 0.85
            transformOrigin: Item.TopLeft
        }
    }

    // -- the connecting look, in front of the ball strip -----------------------------------------

    Item {
        id: connecting
        anchors.fill: parent
        z: 30
        visible: false
        SymbolVisualElement {
            objectName: "BConnectingGlobe"
            x: 316; y: 324
            width: 72; height: 84
            linkageName: "BConnectingGlobe"
        }
        GlowLabel {
            objectName: "connectingLabel"
            x: 122; y: 420
            width: 460; height: 40
            fit: true
            fontFamily: "extraBold"
            fontSize: 24
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            styles: ({ glowColor: Theme.ink, glowBlurXY: 5, glowStrength: 4 })
            text: qsTranslate("cards", "game_connecting")
        }
    }

    GameSkinScript {}

    states: [
        State {
            name: "connectingState"
            PropertyChanges { target: connecting; visible: true }
            PropertyChanges { target: messageWindowPlace; visible: false }
        },
        State { name: "connectedState" },
        State { name: "enteringRoomState" },
        State { name: "exitingRoomState" },
        State { name: "enteredRoomState" },
        State { name: "enteredLobbyState" },
        State {
            name: "waitingForRoundWithCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        },
        State {
            name: "waitingForRoundWithoutCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        },
        State {
            name: "countdownWithCardsState"
            PropertyChanges { target: tipPlace; visible: true }
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        },
        State {
            name: "countdownWithoutCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        },
        State {
            name: "roundRunningWithCards"
            PropertyChanges { target: messageWindowPlace; visible: false }
            PropertyChanges { target: ballSelection; visible: true }
            PropertyChanges { target: ballStripPlace; visible: true }
        },
        State {
            name: "roundEndingWithCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        },
        State {
            name: "roundEndingWithoutCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
            PropertyChanges { target: gameOver; visible: false }
        },
        State {
            name: "roundRunningWithoutCardsNoBingosState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        },
        State {
            name: "roundRunningWithoutCardsWithBingosState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        },
        State {
            name: "roundRunningWithoutCardsWithBingosOwnsCardsState"
            PropertyChanges { target: tipPlace; visible: true }
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: waitOfferArea; visible: true }
        }
    ]
}
