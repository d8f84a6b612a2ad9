import QtQuick
import Caldmere

// The lobby screen. In the bingo lobbies: the city picture with its name, card price and rules,
// the arrows to the neighbouring cities, PLAY (or the lock while the city is closed) and the
// tutorial pointer; in the slots lobby the machine list instead. The lobby tabs along the bottom
// on a tablet, in a column at the right edge on a phone. The navigation bar lies above it all.
Item {
    id: skin
    property var hostComponent
    readonly property bool phone: hostComponent.isPhone
    readonly property bool slotsShown: hostComponent.showsSlots
    state: phone ? "phone" : "normal"

    // The casino's own backdrop behind the machine list: a glow behind the machines and a marquee of
    // bulbs above and below them, clear of the bar and its timer row (on a phone, of the bar's column
    // and the tabs' too).
    Rectangle {
        id: casino
        anchors.fill: parent
        visible: skin.slotsShown
        readonly property real bulbsLeft: skin.phone ? 84 : 30
        readonly property real bulbsRight: skin.phone ? skin.width - 96 : skin.width - 30
        readonly property var rows: skin.phone ? [108, 448] : [132, 576]
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2A0B4F" }
            GradientStop { position: 0.6; color: "#5A1670" }
            GradientStop { position: 1.0; color: "#1A0638" }
        }
        Box {
            x: casino.bulbsLeft; y: casino.rows[0] + 16
            width: casino.bulbsRight - casino.bulbsLeft; height: casino.rows[1] - casino.rows[0] - 32
            radius: 24
            color: "#3A0F5E"
            border.color: "#7A2A9A"; border.width: 2
            opacity: 0.7
        }
        Repeater {
            model: 2 * 14
            Box {
                objectName: "casinoBulb"
                x: casino.bulbsLeft + (index % 14) * (casino.bulbsRight - casino.bulbsLeft) / 13 - 6
                y: casino.rows[Math.floor(index / 14)] - 6
                width: 12; height: 12; radius: 6
                color: (index % 14 + Math.floor(index / 14)) % 2 ? Theme.gold : "#FF6AD5"
                border.color: Qt.darker(color, 1.4); border.width: 1
            }
        }
    }

    // On a phone the machines fill the room between the bar's column and the tabs, below the
    // bar's daily timer, the page arrows short of the tabs.
    SlotsGameListComponent {
        id: machines
        objectName: "casinoGameSelector"
        visible: skin.slotsShown
        x: skin.phone ? 62 : 20
        y: skin.phone ? 96 : 100
        width: skin.phone ? 846 : 820
        height: skin.phone ? 492 : 480
        scale: skin.phone ? 0.78 : 1
        transformOrigin: Item.TopLeft
    }

    Item {
        id: cityGroup
        anchors.fill: parent
        // On a phone the bar's column runs down the left edge: the city lies beside it.
        anchors.leftMargin: skin.phone ? 62 : 0
        visible: !skin.slotsShown

        CitySelectorComponent {
            id: selector
            objectName: "selector"
            width: 860
            height: 922
            x: 0
            y: skin.phone ? -239 : -222
            scale: skin.phone ? 0.93 : 1
            transformOrigin: Item.TopLeft
        }

        Column {
            id: cityInfo
            x: skin.phone ? 18 : 34
            // Below the bar's daily timer on a phone.
            y: skin.phone ? 98 : 104
            width: skin.phone ? 330 : 400
            spacing: skin.phone ? 6 : 10

            OutlinedLabel {
                id: cityLabel
                objectName: "cityLabel"
                width: parent.width
                height: skin.phone ? 62 : 104
                fit: true
                fontFamily: "heavy"
                fontSize: skin.phone ? 47 : 80
                outlineWidth: skin.phone ? 5 : 8
                color: Theme.white
                outlineColor: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: hostComponent.cityName
            }
            Box {
                id: priceLine
                anchors.horizontalCenter: parent.horizontalCenter
                width: priceRow.width + 40
                height: skin.phone ? 32 : 40
                radius: height / 2
                color: Theme.panelEdge
                visible: hostComponent.cityName !== ""
                Box {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.panelTop }
                        GradientStop { position: 1.0; color: Theme.panelBottom }
                    }
                }
                Row {
                    id: priceRow
                    anchors.centerIn: parent
                    spacing: 8
                    DropShadowLabel {
                        objectName: "tokensForLabel"
                        width: implicitWidth
                        height: priceLine.height
                        fontFamily: "extraBold"
                        fontSize: skin.phone ? 17 : 21
                        color: "#FFFFFF"
                        verticalAlignment: Text.AlignVCenter
                        text: qsTranslate("lobby", "lobby_skin_card_price")
                    }
                    DropShadowLabel {
                        objectName: "costPerCardLabel"
                        width: implicitWidth
                        height: priceLine.height
                        fontFamily: "heavy"
                        fontSize: skin.phone ? 19 : 24
                        color: Theme.gold
                        verticalAlignment: Text.AlignVCenter
                        text: hostComponent.costPerCard
                    }
                    // A token: a red ticket with a notch each side.
                    Item {
                        width: skin.phone ? 26 : 32
                        height: priceLine.height
                        Box {
                            anchors.centerIn: parent
                            width: parent.width; height: parent.width * 0.62
                            radius: 4
                            color: "#B0142C"
                            Box {
                                anchors.fill: parent; anchors.margins: 2; radius: 3
                                gradient: Gradient {
                                    GradientStop { position: 0.0; color: "#FF6A7E" }
                                    GradientStop { position: 1.0; color: "#F32948" }
                                }
                            }
                            Box { x: -4; anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: Theme.panelBottom }
                            Box { x: parent.width - 4; anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: Theme.panelBottom }
                        }
                    }
                }
            }
            GlowLabel {
                objectName: "specialRulesLabel"
                width: parent.width
                height: skin.phone ? 48 : 70
                wordWrap: true
                fit: true
                fontFamily: "extraBold"
                fontSize: skin.phone ? 16 : 21
                color: "#FFFFFF"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                styles: ({ glowColor: Theme.ink, glowBlurXY: 6, glowStrength: 4 })
                text: hostComponent.specialRulesText
            }
        }

        // The arrows to the neighbouring cities.
        Item {
            width: skin.phone ? 56 : 64
            height: skin.phone ? 70 : 84
            x: skin.phone ? 8 : 14
            y: skin.phone ? 236 : 300
            GlossButton { anchors.fill: parent; color: Theme.gold }
            OutlinedLabel {
                anchors.fill: parent
                anchors.bottomMargin: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontFamily: "heavy"
                fontSize: skin.phone ? 34 : 40
                color: Theme.ink
                outlineWidth: 0
                text: "‹"
            }
            UIButton {
                objectName: "selectArrowLeft"
                anchors.fill: parent
                clickSound: "Button_Click_3"
            }
        }
        Item {
            width: skin.phone ? 56 : 64
            height: skin.phone ? 70 : 84
            x: skin.phone ? 568 : 860 - 14 - width
            y: skin.phone ? 236 : 300
            GlossButton { anchors.fill: parent; color: Theme.gold }
            OutlinedLabel {
                anchors.fill: parent
                anchors.bottomMargin: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontFamily: "heavy"
                fontSize: skin.phone ? 34 : 40
                color: Theme.ink
                outlineWidth: 0
                text: "›"
            }
            UIButton {
                objectName: "selectArrowRight"
                anchors.fill: parent
                clickSound: "Button_Click_3"
            }
        }

        // PLAY, or the lock of a city that is closed.
        Item {
            id: playArea
            width: skin.phone ? 210 : 250
            height: skin.phone ? 72 : 88
            x: skin.phone ? 320 - width / 2 : 430 - width / 2
            y: skin.phone ? 392 : 498

            Item {
                anchors.fill: parent
                visible: !hostComponent.isLocked && hostComponent.cityName !== ""
                GlossButton { anchors.fill: parent; color: Theme.goGreen }
                OutlinedLabel {
                    anchors.fill: parent
                    anchors.bottomMargin: 8
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    fit: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontFamily: "heavy"
                    fontSize: skin.phone ? 36 : 44
                    outlineWidth: 5
                    outlineColor: "#1D5A10"
                    text: qsTranslate("lobby", "lobby_skin_play")
                }
                UIButton {
                    objectName: "playButton"
                    anchors.fill: parent
                    clickSound: "Button_Click_3"
                }
            }

            // Wider than PLAY, so that the rule's two lines read at a size one takes in at a glance.
            Item {
                objectName: "lockedPill"
                width: skin.phone ? 290 : 340
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                visible: hostComponent.isLocked
                Box {
                    anchors.fill: parent
                    radius: height / 2
                    color: "#0A1438"
                    opacity: 0.85
                    border.color: Theme.panelEdge
                    border.width: 2
                }
                // The padlock.
                Item {
                    objectName: "BLockedCity"
                    width: parent.height * 0.6
                    height: parent.height * 0.7
                    x: parent.height * 0.3
                    anchors.verticalCenter: parent.verticalCenter
                    Box {
                        width: parent.width * 0.7; height: parent.height * 0.62
                        anchors.horizontalCenter: parent.horizontalCenter
                        radius: width / 2
                        color: "transparent"
                        border.color: "#C9CFDA"
                        border.width: Math.max(4, width * 0.16)
                    }
                    Box {
                        width: parent.width; height: parent.height * 0.58
                        anchors.bottom: parent.bottom
                        radius: 6
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: "#FFD95A" }
                            GradientStop { position: 1.0; color: "#D99A10" }
                        }
                        Box {
                            width: 8; height: 14; radius: 4
                            anchors.centerIn: parent
                            color: Theme.ink
                        }
                    }
                }
                DropShadowLabel {
                    objectName: "levelLabel"
                    anchors.fill: parent
                    anchors.leftMargin: parent.height
                    anchors.rightMargin: parent.height * 0.3
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    fit: true
                    wordWrap: true
                    minimumFontSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontFamily: "heavy"
                    fontSize: skin.phone ? 22 : 27
                    color: "#FFFFFF"
                    // The level keeps to the word before it when the rule takes two lines.
                    text: hostComponent.lockedText.replace(/ (\d+)$/, "\u00a0$1")
                }
            }
        }

        // The tutorial pointer over PLAY: a gold arrow that bobs while it plays.
        Clip {
            id: pointer
            objectName: "lobbyTutorialElement"
            width: 70
            height: 80
            x: playArea.x + playArea.width / 2 - width / 2
            y: playArea.y - height - 6
            totalFrames: 24
            loops: true
            visible: false
            Item {
                width: parent.width
                height: parent.height
                y: -10 * Math.sin(Math.PI * (pointer.currentFrame - 1) / 12)
                Box {
                    x: parent.width / 2 - 14; y: 0
                    width: 28; height: 42; radius: 6
                    color: Theme.ink
                    Box { anchors.fill: parent; anchors.margins: 3; radius: 4; color: Theme.gold }
                }
                // The head, the lower half of a turned square.
                Item {
                    x: parent.width / 2 - 30; y: 40
                    width: 60; height: 32
                    clip: true
                    Rectangle {
                        x: 8; y: -22
                        width: 44; height: 44
                        rotation: 45
                        color: Theme.gold
                        border.color: Theme.ink
                        border.width: 3
                    }
                }
            }
        }
    }

    // The friends dock, shown while friends features are on: along the bottom on a tablet, the
    // tabs making room for it; in a drawer off the right edge on a phone.
    FriendsDockComponent {
        id: dock
        objectName: "friendsDockComponent"
        x: 8; y: 596
        width: 500; height: 104
        visible: false
        phoneXOffset: 292
    }
    Loader {
        z: 10
        active: skin.phone
        sourceComponent: PhoneFriendsDockComponent { wrappedDock: dock }
    }

    LobbySelectorComponent {
        objectName: "lobbySelectorComponent"
        x: skin.phone ? 640 : (dock.visible ? 580 : 241 + hostComponent.tabsXOffset)
        y: skin.phone ? 62 : 602
        width: skin.phone ? 160 : 272
        height: skin.phone ? 280 : 96
    }

    states: [
        State { name: "normal" },
        State { name: "phone" }
    ]
}
