import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The end of a tournament: a trophy for the place won rising out of its burst, the place in big
// gold type, the prizes on a cream card (coins, tokens and a power-up, each only when won), the
// invitation to the next tournament and the one button, which collects and closes. With nothing won
// there is no card: the panel is shorter by its room, and the rest closes up, centred as before.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    readonly property bool prizes: host ? host.hasPrizes : false
    readonly property int prizeRoom: prizes ? 70 : 0
    implicitWidth: 400
    implicitHeight: 340 + prizeRoom
    autoDisplayClose: false

    PopupPanel {
        objectName: "background"
        anchors.fill: parent
        autoDisplayClose: false
        title: qsTranslate("popup", "tournament_result_popup_title")
    }

    Item {
        x: 0; y: 30
        width: parent.width; height: 122
        ShareWinItemRenderer {
            id: trophyElement
            objectName: "trophyElement"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96; height: 112
            rank: skin.host ? skin.host.place : 0
            SymbolVisualElement {
                id: trophy
                objectName: "BPlaceAll"
                anchors.centerIn: parent
                linkageName: "BPlaceAll"
                frame: Math.max(1, Math.min(99, trophyElement.rank))
                visible: trophyElement.revealed
                scale: trophyElement.revealed ? 1 : 0.2
                Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.OutBack } }
            }
            // The place on the cup's plate, sharp once the cup has grown in.
            OutlinedLabel {
                objectName: "plateLabel"
                x: 23; y: 81
                width: 50; height: 24
                fit: true
                fontFamily: "heavy"
                fontSize: 18
                outlineWidth: 1.5
                outlineColor: Theme.ink
                color: trophyElement.rank === 1 ? Theme.gold : trophyElement.rank === 2 ? "#D9DEE8"
                     : trophyElement.rank === 3 ? "#E08A4A" : Theme.white
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: skin.host ? skin.host.plateStr : ""
                opacity: trophyElement.revealed && trophy.scale > 0.95 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
            }
        }
    }

    OutlinedLabel {
        objectName: "placeIntroLabel"
        x: 30; y: 148
        width: parent.width - 60; height: 26
        fit: true
        fontFamily: "extraBold"
        fontSize: 20
        outlineWidth: 2
        outlineColor: Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("popup", "tournament_result_popup_place")
    }
    OutlinedLabel {
        objectName: "placeLabel"
        x: 30; y: 174
        width: parent.width - 60; height: 52
        fit: true
        fontFamily: "heavy"
        fontSize: 46
        outlineWidth: 3
        outlineColor: Theme.ink
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.placeStr : ""
    }

    // The prizes.
    Box {
        objectName: "prizeCard"
        visible: skin.prizes
        x: 18; y: 232
        width: parent.width - 36; height: 64
        radius: 12
        color: Theme.cardCream
        border.color: "#C9A64A"; border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: 12
            Row {
                visible: skin.host ? skin.host.showCoins : false
                spacing: 4
                SymbolVisualElement {
                    width: 34; height: 34
                    anchors.verticalCenter: parent.verticalCenter
                    linkageName: "BCoinsIcon"
                }
                OutlinedLabel {
                    objectName: "coinsLabel"
                    width: 92; height: 40
                    fit: true
                    fontFamily: "heavy"
                    fontSize: 22
                    outlineWidth: 0
                    color: Theme.ink
                    verticalAlignment: Text.AlignVCenter
                    text: skin.host ? skin.host.coinsPayoutAmount : ""
                }
            }
            Row {
                visible: skin.host ? skin.host.showTokens : false
                spacing: 4
                // The ticket keeps its own drawn size inside its symbol, so it is scaled, not
                // stretched, to stand as tall as the coin beside it.
                Item {
                    width: 42; height: 34
                    anchors.verticalCenter: parent.verticalCenter
                    SymbolVisualElement {
                        anchors.centerIn: parent
                        width: 58; height: 58
                        scale: 0.74
                        linkageName: "BTokensIcon"
                    }
                }
                OutlinedLabel {
                    objectName: "tokensLabel"
                    width: 92; height: 40
                    fit: true
                    fontFamily: "heavy"
                    fontSize: 22
                    outlineWidth: 0
                    color: Theme.ink
                    verticalAlignment: Text.AlignVCenter
                    text: skin.host ? skin.host.tokensPayoutAmount : ""
                }
            }
            Loader {
                objectName: "powerUpSymbol"
                active: skin.host ? skin.host.showPowerUps && skin.host.powerUpLinkage !== "" : false
                visible: active
                width: active ? 42 : 0; height: 42
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: SymbolVisualElement {
                    width: 42; height: 42
                    linkageName: skin.host.powerUpLinkage
                }
            }
        }
    }

    OutlinedLabel {
        objectName: "footerLabel"
        // Two lines of the longer languages at its own size.
        x: 24; y: 232 + skin.prizeRoom
        width: parent.width - 48; height: 44
        fit: true
        wordWrap: true
        minimumFontSize: 10
        fontFamily: "bold"
        fontSize: 15
        outlineWidth: 0
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.footerTxt : ""
    }

    LabelButton {
        objectName: "tournamentCollectButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 58
        width: 180; height: 46
        buttonStyle: "primary"
        fontSize: 22
        label: qsTranslate("popup", "tournament_result_popup_collect")
        onUiClick: skin.host.onCollectClick()
    }
}
