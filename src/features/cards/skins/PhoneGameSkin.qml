import QtQuick
import Caldmere

// The bingo room on a phone, beside the navigation bar's column and under its strip. Two cards
// show at a time: the first zone holds slots 1 and 2, the second slots 3 and 4, and the arrow
// below them swaps the zones. Below the cards the fix-cards control and the ball strip; down the
// right the room's status, the power-up bar, the winners and the chat. Between rounds the round's
// message and the four buy buttons take the cards' place. The places marked "place" are filled by
// the components that drive them.
Item {
    id: skin
    property var hostComponent
    readonly property bool raceRoom: hostComponent ? hostComponent.isRaceRoom : false
    // The player holds cards for the coming round: the bought button shows so where it was chosen,
    // and nothing asks any more to choose cards.
    readonly property bool holdsCards: ["waitingForRoundWithCardsState", "countdownWithCardsState",
                                        "roundEndingWithCardsState",
                                        "roundRunningWithoutCardsWithBingosOwnsCardsState"].indexOf(state) >= 0
    width: 800; height: 480

    // -- the cards -------------------------------------------------------------------------------

    Item {
        objectName: "cardComponentGroup"
        x: 68; y: 50
        width: 710; height: 426
        scale: 0.72
        transformOrigin: Item.TopLeft
        // Shown by the view when cards arrive.
        visible: false
        Item {
            objectName: "cardZone"
            anchors.fill: parent
            CardComponent {
                objectName: "card1"
                width: 448; height: 543
                cardIndex: 0
            }
            CardComponent {
                objectName: "card2"
                x: 358
                width: 448; height: 543
                cardIndex: 1
            }
        }
        Item {
            objectName: "cardZone2"
            anchors.fill: parent
            CardComponent {
                objectName: "card3"
                width: 448; height: 543
                cardIndex: 2
            }
            CardComponent {
                objectName: "card4"
                x: 358
                width: 448; height: 543
                cardIndex: 3
            }
        }
    }

    // The round's message; race rooms have their own, and no round-start cue. Between rounds the
    // navigation bar's second row (the daily token timer) stands under its strip: the message
    // starts below it.
    Item {
        id: messageWindowPlace
        x: 108; y: 94
        width: 450; height: 58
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

    // The buying area: the choose label and the four buy buttons in a row.
    Item {
        id: buyingArea
        objectName: "buyingArea"
        anchors.fill: parent
        visible: false
        OutlinedLabel {
            objectName: "chooseLabel"
            visible: !skin.holdsCards
            // Between the round's message and the buy hint's arrows, which rise from y 193 at the
            // first buttons' corners.
            x: 68; y: 156
            width: 530; height: 32
            fit: true
            fontFamily: "heavy"
            fontSize: 26
            outlineWidth: 3.5
            color: Theme.white
            outlineColor: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("cards", "game_choose_cards")
        }
        // The four buy buttons in a row.
        CardPurchaseComponent {
            objectName: "cardPurchase1"
            x: 76; y: 214
            width: 116; height: 136
            index: 1
        }
        CardPurchaseComponent {
            objectName: "cardPurchase2"
            x: 208; y: 214
            width: 116; height: 136
            index: 2
        }
        CardPurchaseComponent {
            objectName: "cardPurchase3"
            x: 340; y: 214
            width: 116; height: 136
            index: 3
        }
        CardPurchaseComponent {
            objectName: "cardPurchase4"
            x: 472; y: 214
            width: 116; height: 136
            index: 4
        }
    }

    SymbolVisualElement {
        objectName: "buyCardsTutorialElement"
        // Its ring on the first buy button, the arrows (turned by the skin's script) coming in
        // onto it from its left and its upper right.
        x: 66; y: 186
        width: 210; height: 140
        scale: 0.6
        transformOrigin: Item.TopLeft
        linkageName: "BBuyCardsPointer"
        visible: false
    }

    Item {
        id: gameOver
        x: 123; y: 110
        width: 420; height: 200
        z: 10
        SymbolVisualElement {
            objectName: "gameOverElement"
            anchors.fill: parent
            linkageName: "BGameOver"
            visible: false
        }
    }

    // -- below the cards -------------------------------------------------------------------------

    Item {
        id: fixCardsGroup
        objectName: "fixCardsGroup"
        x: 68; y: 370
        width: 150; height: 104
        visible: false
        MobileBackgroundGameControlElement {
            objectName: "fcBG"
            anchors.fill: parent
        }
        LabelButton {
            objectName: "fixCardButton"
            x: 8; y: 8
            width: parent.width - 16; height: 50
            buttonStyle: "secondary"
            fontSize: 18
            label: qsTranslate("game", "game_skin_fix_cards")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            height: 32
            spacing: 8
            SymbolVisualElement {
                objectName: "BTokensIcon"
                width: 34; height: 25
                anchors.verticalCenter: parent.verticalCenter
                linkageName: "BTokensIcon"
            }
            DropShadowLabel {
                objectName: "fixPriceLabel"
                width: Math.max(26, implicitWidth); height: 32
                fontFamily: "heavy"
                fontSize: 22
                color: Theme.gold
                verticalAlignment: Text.AlignVCenter
                text: skin.hostComponent ? "" + skin.hostComponent.fixCardPrice : ""
            }
        }
    }

    // The ball strip goes here.
    Item {
        id: ballStripPlace
        objectName: "ballStripPlace"
        x: 226; y: 372
        width: 300; height: 64
        visible: false
        // Five balls of about 44 in the window, the newest at the left.
        NumberScrollComponent {
            objectName: "numberScrollComponent"
            width: 5 * 64 + 64
            scale: 300 / (5 * 64 + 64)
            transformOrigin: Item.TopLeft
            x: (parent.width - width * scale) / 2
            y: (parent.height - height * scale) / 2
        }
    }
    // Rings the newest ball, sized to one ball and centred on the strip's first place.
    Item {
        id: ballSelection
        x: 248; y: 379
        width: 50; height: 50
        visible: false
        SymbolVisualElement {
            objectName: "BBingoBallSelection"
            anchors.fill: parent
            linkageName: "BBingoBallSelection"
        }
    }

    // The arrow between the zones; it turns over to point back.
    Item {
        id: selectorHolder
        x: 536; y: 384
        width: 56; height: 56
        visible: false
        SymbolVisualElement {
            id: selector
            objectName: "cardzoneSelector"
            anchors.fill: parent
            linkageName: "BCardzoneSelector"
            transform: Scale { origin.x: 28; origin.y: 28; yScale: script.selectorDirection }
        }
        // A press area wider than the arrow, once the arrow is there.
        MouseArea {
            x: -10; y: 0
            width: 76; height: 56
            enabled: selector.hasLoaded
            onPressed: script.onSelectorClick()
        }
    }

    // -- the right column ------------------------------------------------------------------------

    GameStatusComponent {
        id: statusPlace
        objectName: "gameStatusComponent"
        x: 606; y: 50
        width: 190; height: 86
    }
    // The power-up bar, the winner list and the chat go here.
    Item {
        id: powerupBarPlace
        objectName: "powerupBarPlace"
        x: 606; y: 142
        width: 190; height: 76
        visible: false
        PowerupBarComponent {
            objectName: "powerupBarComponent"
            anchors.centerIn: parent
            width: 79; height: 67
        }
    }
    Item {
        id: winnersPlace
        objectName: "winnersPlace"
        x: 606; y: 224
        width: 190; height: 116
        // The strip widens to the right over the column when tapped, to the screen's edge.
        WinnerListComponent {
            objectName: "gameWinnerComponent"
            x: 12
            width: 176; height: parent.height
        }
    }
    Item {
        id: chatPlace
        objectName: "chatPlace"
        x: 606; y: 346
        width: 190; height: 130
        ChatComponent {
            objectName: "chatComponent"
            anchors.centerIn: parent
            width: 56; height: 56
        }
    }

    // -- race rooms ------------------------------------------------------------------------------

    // The player's race beside the chat button, the choice of racer under the buy buttons while
    // cards can be bought, and, through a race round, the standings over the cards' headers, which
    // blink and take a tap while a power-up waits for its target.
    Loader {
        id: raceViews
        anchors.fill: parent
        z: 13
        active: skin.raceRoom
        sourceComponent: Item {
            RaceGameProgressComponent {
                objectName: "raceGameProgressComponent"
                x: 606; y: 346
                width: 64; height: 128
            }
            // Under the buy buttons, clear of their prices.
            QuibAvatarSelector {
                objectName: "quibAvatarSelector"
                x: 76; y: 354
                width: 512; height: 36
                visible: buyingArea && buyingArea.visible
            }
            // In a round above the cards' headers; between rounds the navigation bar's second row
            // and the race's message take the top, and the standings go under the racers' strip.
            RacePowerupTargetSelectorComponent {
                objectName: "racePowerupTargetSelector"
                x: 68; y: skin && skin.state === "roundRunningWithCards" ? 50 : 394
                width: 530; height: 44
            }
        }
    }

    // -- the connecting look, in front of the power-up bar ---------------------------------------

    Item {
        id: connecting
        anchors.fill: parent
        z: 30
        visible: false
        // Set off by its registration point when it loads.
        SymbolVisualElement {
            objectName: "BConnectingGlobe"
            x: 297 + 242.6; y: 180 + 195
            width: 72; height: 84
            linkageName: "BConnectingGlobe"
        }
        GlowLabel {
            objectName: "connectingLabel"
            x: 68; y: 272
            width: 530; height: 40
            fit: true
            fontFamily: "extraBold"
            fontSize: 22
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            styles: ({ glowColor: Theme.ink, glowBlurXY: 5, glowStrength: 4 })
            text: qsTranslate("cards", "game_connecting")
        }
    }

    PhoneGameSkinScript { id: script }

    states: [
        State {
            name: "connectingState"
            PropertyChanges { target: connecting; visible: true }
            PropertyChanges { target: winnersPlace; visible: false }
            PropertyChanges { target: statusPlace; visible: false }
            PropertyChanges { target: chatPlace; visible: false }
        },
        State { name: "connectedState" },
        State { name: "enteringRoomState" },
        State { name: "exitingRoomState" },
        State { name: "enteredRoomState" },
        State { name: "enteredLobbyState" },
        State {
            name: "waitingForRoundWithCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: statusPlace; countGroupVisible: false }
        },
        State {
            name: "waitingForRoundWithoutCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: statusPlace; countGroupVisible: false }
        },
        State {
            name: "countdownWithCardsState"
            PropertyChanges { target: buyingArea; visible: true }
        },
        State {
            name: "countdownWithoutCardsState"
            PropertyChanges { target: buyingArea; visible: true }
        },
        // The two "playing" states.
        State {
            name: "roundRunningWithCards"
            PropertyChanges { target: messageWindowPlace; visible: false }
            PropertyChanges { target: ballSelection; visible: true }
            PropertyChanges { target: ballStripPlace; visible: true }
            PropertyChanges { target: powerupBarPlace; visible: true }
            PropertyChanges { target: fixCardsGroup; visible: true }
            // The zones matter only with three or four cards.
            PropertyChanges { target: selectorHolder; visible: skin.hostComponent.cardsPlaying > 2 }
        },
        State {
            name: "roundEndingWithCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: fixCardsGroup; visible: true }
        },
        State {
            name: "roundEndingWithoutCardsState"
            PropertyChanges { target: buyingArea; visible: true }
            PropertyChanges { target: gameOver; visible: false }
        },
        State {
            name: "roundRunningWithoutCardsNoBingosState"
            PropertyChanges { target: buyingArea; visible: true }
        },
        State {
            name: "roundRunningWithoutCardsWithBingosState"
            PropertyChanges { target: buyingArea; visible: true }
        },
        State {
            name: "roundRunningWithoutCardsWithBingosOwnsCardsState"
            PropertyChanges { target: buyingArea; visible: true }
        }
    ]
}
