import QtQuick
import Caldmere

// The navigation bar. Tablets: one strip along the top (avatar, level and experience, the four
// currencies, home and settings) and below it the daily token timer, the boosts, free tokens and
// the daily spin. Phones: the strip holds the currencies, the boosts and free tokens, and the
// avatar, settings and back run down the left edge. Over the slot machine a reduced strip replaces
// the main one. A button that belongs in the lobby alone goes in the row "lobbyParts", which the
// bar shows only there.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    // A race room keeps the layout of its device: the race states change nothing else here.
    readonly property bool phone: state === "phone" || state === "racePhone"
    readonly property bool slots: host ? host.inSlotsGame : false
    implicitWidth: phone ? 800 : 860
    implicitHeight: phone ? 480 : 118

    // The strip ------------------------------------------------------------------------------
    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent
        visible: !skin.slots

        Rectangle {
            id: strip
            width: parent.width
            height: skin.phone ? 46 : 62
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.ink }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.gold }
        }
        Rectangle {
            id: edge
            visible: skin.phone
            width: 62; height: parent.height
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.ink }
            }
            Rectangle { anchors.right: parent.right; width: 3; height: parent.height; color: Theme.gold }
        }

        // The avatar and its frame.
        MouseArea {
            id: avatarFrame
            objectName: "BProfileAvatar"
            x: skin.phone ? 2 : 8; y: skin.phone ? 2 : 9
            width: skin.phone ? 58 : 44; height: skin.phone ? 58 : 42
            onClicked: skin.host.openProfile()
            Box {
                anchors.fill: parent
                radius: 10
                color: Theme.gold
                border.color: "#A87A00"
                border.width: 2
            }
            Box {
                anchors.fill: parent
                anchors.margins: 3
                radius: 8
                color: Theme.panelEdge
                Text {
                    anchors.centerIn: parent
                    text: "\u263A"
                    color: Theme.white
                    font.pixelSize: parent.height * 0.7
                }
            }
            MouseArea {
                id: picture
                objectName: "profilePictureElement"
                anchors.fill: parent
                anchors.margins: 3
                onClicked: skin.host.openProfile()
            }
        }

        // Level and experience.
        Item {
            id: levelIcon
            objectName: "levelIcon"
            visible: skin.phone
            x: 64; y: 2
            width: 40; height: 40
            KitShape {
                anchors.fill: parent
                kind: KitShape.Star
                color: Theme.gold
                glowColor: Qt.rgba(1, 0.9, 0.4, 0.4)
            }
        }
        GlowLabel {
            objectName: "levelLabel"
            x: skin.phone ? levelIcon.x : xpMeter.x
            y: skin.phone ? levelIcon.y + 4 : xpMeter.y + 4
            width: 40; height: 30
            fontSize: skin.phone ? 20 : 18
            color: Theme.white
            text: skin.host ? String(skin.host.levelNumber) : ""
            z: 2
        }
        Item {
            id: xpMeter
            objectName: "xpButton"
            property int frame: 1
            visible: !skin.phone
            x: 58; y: 11
            width: 40; height: 40
            Box {
                anchors.fill: parent
                radius: width / 2
                color: Theme.ink
                border.color: Theme.panelEdge
                border.width: 2
            }
            // The experience fills the disc from below. A clip cuts only to a rectangle, so the fill
            // is a whole disc seen through a window that grows upwards: a full meter is a disc, never
            // a square.
            Item {
                anchors.bottom: parent.bottom
                width: parent.width
                height: (parent.height - 2) * xpMeter.frame / 30
                clip: true
                Box {
                    x: 2; y: parent.height - height - 2
                    width: xpMeter.width - 4; height: xpMeter.height - 4
                    radius: width / 2
                    color: "#8A4FE0"
                }
            }
            KitShape {
                anchors.fill: parent
                anchors.margins: 3
                kind: KitShape.Star
                color: Theme.gold
                glowColor: "transparent"
            }
        }
        // On phones the experience takes the strip while a round hides the currencies: the daubs
        // fill it as the round runs.
        Box {
            id: xpTrack
            visible: !skin.phone || !coinsButton.visible
            x: skin.phone ? 110 : 96; y: skin.phone ? 11 : 21
            width: 158; height: 22
            radius: height / 2
            color: Theme.ink
            border.color: Theme.panelEdge
            border.width: 2
            Box {
                objectName: "levelProgressBar"
                x: 2; y: 2
                width: 0
                height: parent.height - 4
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#B98CFF" }
                    GradientStop { position: 1.0; color: "#6A2FC9" }
                }
            }
            DropShadowLabel {
                objectName: "xpLabel"
                anchors.fill: parent
                fit: true
                fontSize: 14
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
            }
        }
        MouseArea {
            objectName: "profileButton"
            visible: !skin.phone
            x: 56; y: 6
            width: 200; height: 50
            onClicked: skin.host.openProfile()
        }

        // The currencies.
        Row {
            id: currencies
            x: skin.phone ? 106 : 262
            y: skin.phone ? 3 : 11
            // Each counter's picture stands clear of the capsule before it. On phones the token and
            // power-up counters are wide enough for three digits at the bar's smallest type, the
            // power-up's count starting right after its narrower bolt.
            spacing: skin.phone ? 3 : 6
            CurrencyButton {
                id: coinsButton
                objectName: "coinsButton"
                width: skin.phone ? 132 : 136; height: 40
                linkageName: "BCoinsBar"
                updateSoundName: "Coins_Added"
                deltaColor: 0xFFC629
                buyButtonX: width - 30
                MouseArea { anchors.fill: parent; onClicked: skin.host.coinsButtonClickHandler() }
            }
            CurrencyButton {
                objectName: "tokenButton"
                width: skin.phone ? 104 : 110; height: 40
                linkageName: "BTokensBar"
                updateSoundName: "Tokens_Added"
                deltaColor: 0xFF8FA3
                buyButtonX: width - 30
                MouseArea { anchors.fill: parent; onClicked: skin.host.tokenButtonClickHandler() }
            }
            CurrencyButton {
                objectName: "powerupButton"
                width: skin.phone ? 100 : 104; height: 40
                labelX: skin.phone ? 30 : 34
                linkageName: "BPowerupsBar"
                updateSoundName: "PowerUp_Added"
                deltaColor: 0xFFE55C
                buyButtonX: width - 30
                MouseArea { anchors.fill: parent; onClicked: skin.host.powerupButtonClickHandler() }
            }
            CurrencyButton {
                objectName: "keyButton"
                // On phones wide enough for two digits at the bar's smallest type.
                width: skin.phone ? 96 : 104; height: 40
                linkageName: "BKeysBar"
                updateSoundName: "Mystery_Box_Added"
                deltaColor: 0xFFC629
                buyButtonX: width - 30
                MouseArea { anchors.fill: parent; onClicked: skin.host.keyButtonClickHandler() }
            }
        }

        // The boosts and the free tokens: at the end of the phone's strip, below it on tablets, where
        // they follow the daily timer and take its place while it hides in a round.
        BoostsCurrencyButton {
            id: boostsButton
            objectName: "boostsCurrencyButton"
            x: skin.phone ? 550 : dailyTimer.visible ? 256 : dailyTimer.x
            y: skin.phone ? 3 : 70
            width: skin.phone ? 114 : 120; height: 40
        }
        Row {
            id: freeTokensGroup
            objectName: "freeTokensGroup"
            visible: skin.host && skin.host.videoButtonShown
            x: skin.phone ? 666 : boostsButton.x + 124
            y: skin.phone ? 3 : 70
            spacing: 4
            // On phones 6 px short of the screen's edge, its parts inside its straight part.
            MouseArea {
                objectName: "freeTokensButton"
                width: skin.phone ? 128 : 156; height: 40
                onClicked: skin.host.onRewardedVideoRequestClick()
                GlossButton {
                    anchors.fill: parent
                    color: skin.phone ? Theme.goGreen : Theme.blue
                    pressed: parent.pressed
                }
                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    // Close, so that the word takes the room it needs: 12 px on the phone, the
                    // size of the boosts' caption beside it on the tablet.
                    spacing: skin.phone ? 1 : 4
                    // The play sign of a video.
                    Box {
                        anchors.verticalCenter: parent.verticalCenter
                        width: skin.phone ? 16 : 22; height: width; radius: width / 2
                        color: Theme.white
                        Rectangle {
                            anchors.centerIn: parent
                            width: skin.phone ? 6 : 8; height: width
                            rotation: 45
                            color: Theme.columns[1]
                        }
                    }
                    NavTokenIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: skin.phone ? 22 : 26; height: skin.phone ? 16 : 19
                    }
                    // As wide as the button allows, so that Бесплатно reads whole.
                    GlowLabel {
                        objectName: "freeTokensLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        // On tablets no wider than the word, so that the row stands centred.
                        width: skin.phone ? Math.min(70, implicitWidth) : Math.min(90, implicitWidth); height: 26
                        fit: true
                        fontSize: 17
                        color: Theme.white
                        text: qsTranslate("navigation", "navigation_free_tokens")
                    }
                }
            }
        }

        DailyTimerComponent {
            id: dailyTimer
            objectName: "dailyTimerComponent"
            visible: skin.host ? skin.host.dailyTokensVisible : true
            x: skin.phone ? 68 : 12
            y: skin.phone ? 52 : 70
            // Wide enough that the longer languages' time left reads on one line, at 12 px or more
            // on phones and as large as the bonus beside it on tablets; the tablet's boosts stand
            // right of it.
            width: skin.phone ? 246 : 240; height: 40
        }

        // The daily spin: a labelled button below the strip on tablets, a round one on phones.
        Item {
            id: dpgGroup
            objectName: "dpgGroup"
            visible: !skin.phone
            x: parent.width - width - 10
            y: 68
            width: 160; height: 46
            MouseArea {
                objectName: "dpgButton"
                anchors.fill: parent
                onClicked: skin.host.onDPGButtonClick()
                GlossButton {
                    anchors.fill: parent
                    color: Theme.columns[4]
                    pressed: parent.pressed
                }
                DropShadowLabel {
                    objectName: "dpgLabel"
                    anchors.fill: parent
                    anchors.bottomMargin: 5
                    fit: true
                    fontSize: 20
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTranslate("navigation", "navigation_daily_spin")
                }
            }
        }
        // Left of the lobby tabs' column at the right edge, which it would otherwise cover.
        MouseArea {
            id: dpgButtonPhone
            objectName: "dpgButtonPhone"
            visible: skin.phone
            x: parent.width - 64 - width - 10
            y: 52
            width: 58; height: 58
            onClicked: skin.host.onDPGButtonClick()
            GlossButton {
                anchors.fill: parent
                radius: width / 2
                color: Theme.columns[4]
                pressed: parent.pressed
            }
            Repeater {
                model: 4
                Box {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    width: 6; height: 36
                    radius: 3
                    rotation: index * 45
                    color: index % 2 === 0 ? Theme.gold : Theme.white
                }
            }
        }

        // The lobby's own place: what stands in this row shows only while the player is in a bingo
        // lobby, on both layouts, and the bar hides it in rooms and among the slot machines. It
        // fills leftwards from the daily spin; its buttons are as large as the side buttons.
        Row {
            id: lobbyParts
            objectName: "lobbyParts"
            visible: skin.host ? skin.host.inBingoLobby : false
            layoutDirection: Qt.RightToLeft
            x: (skin.phone ? dpgButtonPhone.x - 6 : dpgGroup.x - 8) - width
            y: skin.phone ? 52 : 70
            spacing: skin.phone ? 6 : 8
        }

        // The side buttons: at the strip's right end on tablets, down the left edge on phones.
        Column {
            id: backColumn
            x: skin.phone ? 2 : 766
            y: skin.phone ? 126 : 9
            spacing: 4
            NavIconButton {
                objectName: "lobbyButton"
                glyph: "home"
                width: skin.phone ? 58 : 42; height: width
                onClicked: skin.host.lobbyButtonClickHandler()
            }
        }
        NavIconButton {
            objectName: "settingButton"
            glyph: "gear"
            x: skin.phone ? 2 : 812
            y: skin.phone ? 64 : 9
            width: skin.phone ? 58 : 42; height: width
            color: "#6C86B8"
            onClicked: skin.host.settingButtonClickHandler()
        }
        NavIconButton {
            objectName: "facebookInviteButton"
            glyph: "invite"
            x: skin.phone ? 2 : 542
            y: skin.phone ? 252 : 70
            width: skin.phone ? 58 : 42; height: width
            color: "#5B7FD6"
            onClicked: skin.host.onFacebookInviteButtonClick()
        }
        // The friends feature's inbox icon; the bar decides when it shows on phones.
        InboxIconComponent {
            objectName: "inboxIconComponent"
            x: skin.phone ? 2 : 590
            y: skin.phone ? 376 : 70
            width: skin.phone ? 58 : 42; height: width
        }
        NavIconButton {
            objectName: "thirdPartyButton"
            visible: false
            glyph: "partner"
            x: 2; y: 314
            width: 58; height: 58
            color: Theme.columns[0]
            onClicked: skin.host.thirdPartyButtonClickHandler()
        }
    }

    // The reduced strip over the slot machine --------------------------------------------------
    Item {
        id: slotsGroup
        anchors.fill: parent
        visible: skin.slots
        Rectangle {
            objectName: "slotsBar"
            width: parent.width
            height: skin.phone ? 46 : 62
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.ink }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.gold }
        }
        // The avatar, the level and the experience, as on the main strip.
        MouseArea {
            objectName: "slotsProfileGroup"
            x: 6; y: skin.phone ? 2 : 6
            width: 230; height: 58
            scale: skin.phone ? 0.7 : 1
            transformOrigin: Item.TopLeft
            onClicked: skin.host.openProfile()
            MouseArea {
                objectName: "slotsProfilePictureElement"
                width: 50; height: 50
                onClicked: skin.host.openProfile()
                // The frame, and a face until the player's picture has come.
                Box {
                    anchors.fill: parent
                    z: -1
                    radius: 10
                    color: Theme.gold
                    border.color: "#A87A00"
                    border.width: 2
                    Box {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 8
                        color: Theme.panelEdge
                        Text {
                            anchors.centerIn: parent
                            text: "\u263A"
                            color: Theme.white
                            font.pixelSize: parent.height * 0.7
                        }
                    }
                }
            }
            KitShape {
                objectName: "slotsLevelIcon"
                x: 54; y: 5
                width: 40; height: 40
                kind: KitShape.Star
                color: Theme.gold
                glowColor: Qt.rgba(1, 0.9, 0.4, 0.4)
            }
            GlowLabel {
                objectName: "slotsLevelLabel"
                x: 54; y: 9
                width: 40; height: 30
                fontSize: 18
                color: Theme.white
                text: skin.host ? String(skin.host.levelNumber) : ""
            }
            // On phones the group is drawn smaller: the track and its figures are larger there, so
            // that the experience reads at 12 px.
            Box {
                x: 94; y: skin.phone ? 11 : 14
                width: 132; height: skin.phone ? 28 : 22
                radius: height / 2
                color: Theme.ink
                border.color: Theme.panelEdge
                border.width: 2
                Box {
                    objectName: "slotsLevelProgressBar"
                    x: 2; y: 2
                    width: 0
                    height: parent.height - 4
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#B98CFF" }
                        GradientStop { position: 1.0; color: "#6A2FC9" }
                    }
                }
                DropShadowLabel {
                    objectName: "slotsXpLabel"
                    anchors.fill: parent
                    fit: true
                    fontSize: skin.phone ? 18 : 14
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        CurrencyButton {
            objectName: "slotsCoinsButton"
            x: skin.phone ? 180 : 250
            y: skin.phone ? 3 : 11
            width: 150; height: 40
            linkageName: "BCoinsBar"
            updateSoundName: "Coins_Added"
            deltaColor: 0xFFC629
            buyButtonX: width - 30
            // Its change label rises below the strip, over the machine.
            deltaDrop: 24
            MouseArea { anchors.fill: parent; onClicked: skin.host.coinsButtonClickHandler() }
        }
        NavIconButton {
            objectName: "slotsBackButton"
            glyph: "home"
            x: parent.width - (skin.phone ? 150 : 102)
            y: skin.phone ? 3 : 9
            width: skin.phone ? 82 : 42; height: skin.phone ? 40 : 42
            onClicked: skin.host.lobbyButtonClickHandler()
        }
        NavIconButton {
            objectName: "slotsSettingButton"
            glyph: "gear"
            x: parent.width - (skin.phone ? 62 : 52)
            y: skin.phone ? 3 : 9
            width: skin.phone ? 58 : 42; height: skin.phone ? 40 : 42
            color: "#6C86B8"
            onClicked: skin.host.settingButtonClickHandler()
        }
    }

    states: [
        State { name: "normal" },
        State { name: "phone" },
        State { name: "race" },
        State { name: "racePhone" }
    ]
}
