import QtQuick
import Caldmere

// The parts of both buy-cards skins. The host's look (its skin state) decides what shows; a press
// anywhere on the plate is the click, taken only while the button is enabled.
Item {
    id: body
    property var hostComponent
    property bool phone: false
    readonly property string look: hostComponent ? hostComponent.skinState : "purchase"
    readonly property bool offering: look === "purchase" || look === "covered"
    readonly property int cards: hostComponent ? hostComponent.index : 1

    // The plate under the offer and the bought cards; a disabled button shows nothing at all, so
    // the bought choice stands alone instead of among empty boxes.
    Box {
        visible: body.look !== "disabled"
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.rgba(0, 0.1, 0.3, 0.35)
        border.color: Qt.rgba(0.43, 0.61, 0.94, 0.5)
        border.width: 2
    }

    SymbolVisualElement {
        id: picture
        objectName: "BBuyCards"
        linkageName: "BBuyCards"
        visible: body.look !== "disabled"
        width: body.phone ? 88 : 110; height: body.phone ? 72 : 90
        anchors.horizontalCenter: parent.horizontalCenter
        y: body.phone ? (body.height - 28 - height) / 2 - (hostComponent ? hostComponent.phoneLift : 0) : 4
    }

    DropShadowLabel {
        objectName: "numberNotPurchasedLabel"
        visible: body.offering
        width: 40; height: 34
        anchors.horizontalCenter: parent.horizontalCenter
        // On the ticket below the fan of cards, in front of the picture, as on both layouts.
        y: body.phone ? picture.y + 36 : 54
        z: 1
        horizontalAlignment: Text.AlignHCenter
        fontFamily: "heavy"
        fontSize: body.phone ? 26 : 30
        color: Theme.white
        text: body.cards
    }
    // Bought, the clip shows its stamp; the count moves below it, where the price was.
    DropShadowLabel {
        objectName: "numberPurchasedLabel"
        visible: body.look === "bought"
        width: body.width - 8; height: body.phone ? 30 : 34
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        fit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontFamily: "heavy"
        fontSize: body.phone ? 20 : 22
        color: Theme.gold
        text: qsTranslate("room", "card_purchase_cards", "", body.cards)
    }

    Column {
        objectName: "priceGroup"
        visible: body.offering
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        spacing: 0
        GlowLabel {
            objectName: "cardsLabel"
            width: body.width - 8; height: body.phone ? 18 : 20
            fit: true
            horizontalAlignment: Text.AlignHCenter
            fontFamily: "extraBold"
            fontSize: body.phone ? 15 : 16
            color: Theme.white
            styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
            text: qsTranslate("room", "card_purchase_cards", "", body.cards)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            RoomToken {
                objectName: "BTokensIcon"
                width: 22; height: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            GlowLabel {
                objectName: "costLabel"
                width: implicitWidth; height: body.phone ? 20 : 22
                fontFamily: "heavy"
                fontSize: body.phone ? 16 : 18
                color: Theme.gold
                styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 3 })
                text: hostComponent ? hostComponent.cost : 0
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: body.hostComponent.click()
    }
}
