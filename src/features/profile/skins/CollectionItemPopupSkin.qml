import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// One collection item: its name over the souvenir on its card, the description once owned, and,
// for a missing item the shop sells, the buy button with the price in coins.
ResizableAbstractPopupSkin {
    id: view
    readonly property var host: hostComponent
    implicitWidth: 800
    implicitHeight: 540
    closeButtonX: 772
    closeButtonY: 28

    PopupPanel {
        anchors.fill: parent
        autoDisplayClose: false
    }
    OutlinedLabel {
        objectName: "headerLabel"
        x: 40; y: 24
        width: parent.width - 80; height: 48
        fit: true
        fontSize: 34
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: view.host ? view.host.itemName : ""
    }
    Item {
        objectName: "background"
        x: 60; y: 92
        width: 320; height: 320
        Box {
            objectName: "normal"
            anchors.fill: parent
            radius: 16
            color: view.host && view.host.owned ? "#DDEBFF" : "#2A3A66"
            border.color: Theme.panelEdge; border.width: 3
        }
        Box {
            objectName: "selector"
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.color: Theme.gold; border.width: 5
        }
    }
    SouvenirArt {
        objectName: "souvenirArt"
        visible: view.host ? !view.host.hasPicture : false
        x: 80; y: 112
        width: 280; height: 280
        kind: view.host ? view.host.pictureName : ""
        dark: view.host ? !view.host.owned : true
    }
    Item {
        objectName: "imageElement"
        x: 80; y: 112
        width: 280; height: 280
    }
    OutlinedLabel {
        objectName: "descriptionLabel"
        x: 410; y: 110
        width: 330; height: 160
        fit: true
        wordWrap: true
        fontSize: 22
        outlineWidth: 2
        text: view.host ? view.host.description : ""
    }
    Item {
        objectName: "buyInstructionsGroup"
        visible: view.host ? !view.host.owned : false
        x: 410; y: 110
        width: 330; height: 120
        OutlinedLabel {
            objectName: "unlockWithLabel"
            width: parent.width; height: 70
            fit: true
            wordWrap: true
            fontSize: 20
            outlineWidth: 2
            text: qsTranslate("profile", "collection_item_unlock_with")
        }
    }
    Item {
        objectName: "buyButtonGroup"
        x: 410; y: 300
        width: 330; height: 120
        OutlinedLabel {
            objectName: "buyWithLabel"
            width: parent.width; height: 30
            fit: true
            fontSize: 20
            outlineWidth: 2
            text: qsTranslate("profile", "collection_item_buy_with")
        }
        LabelButton {
            objectName: "buyButton"
            x: 40; y: 40
            width: 250; height: 62
            buttonStyle: "primary"
            fontSize: 28
            enabled: view.host ? !view.host.isBuying : false
            label: view.host ? view.host.priceText : ""
            onUiClick: view.host.onBuyClick()
            SymbolVisualElement {
                objectName: "BCoinIcon"
                x: 14; y: 11
                width: 40; height: 40
                linkageName: "BCoinsIcon"
            }
        }
    }
}
