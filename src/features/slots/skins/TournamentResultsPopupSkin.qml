import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The end of a tournament: a trophy for the place won rising out of its burst, the place in big
// gold type, the prizes on a cream card (coins, tokens and a power-up, each only when won), the
// invitation to the next tournament and the one button, which collects and closes.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    implicitWidth: 400
    implicitHeight: 400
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
        }
    }

    OutlinedLabel {
        objectName: "placeIntroLabel"
        x: 30; y: 150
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
    Rectangle {
        objectName: "prizeCard"
        x: 30; y: 232
        width: parent.width - 60; height: 64
        radius: 12
        color: Theme.cardCream
        border.color: "#C9A64A"; border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: 18
            Row {
                visible: skin.host ? skin.host.showCoins : false
                spacing: 6
                SymbolVisualElement {
                    width: 40; height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    linkageName: "BCoinsIcon"
                }
                OutlinedLabel {
                    objectName: "coinsLabel"
                    width: 104; height: 40
                    fit: true
                    fontFamily: "heavy"
                    fontSize: 24
                    outlineWidth: 0
                    color: Theme.ink
                    verticalAlignment: Text.AlignVCenter
                    text: skin.host ? skin.host.coinsPayoutAmount : ""
                }
            }
            Row {
                visible: skin.host ? skin.host.showTokens : false
                spacing: 6
                SymbolVisualElement {
                    width: 40; height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    linkageName: "BTokensIcon"
                }
                OutlinedLabel {
                    objectName: "tokensLabel"
                    width: 104; height: 40
                    fit: true
                    fontFamily: "heavy"
                    fontSize: 24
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
                width: active ? 46 : 0; height: 46
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: SymbolVisualElement {
                    width: 46; height: 46
                    linkageName: skin.host.powerUpLinkage
                }
            }
        }
    }

    OutlinedLabel {
        objectName: "footerLabel"
        x: 24; y: 302
        width: parent.width - 48; height: 34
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
        objectName: "collectButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 58
        width: 180; height: 46
        buttonStyle: "primary"
        fontSize: 22
        label: qsTranslate("popup", "tournament_result_popup_collect")
        onUiClick: skin.host.onCollectClick()
    }
}
