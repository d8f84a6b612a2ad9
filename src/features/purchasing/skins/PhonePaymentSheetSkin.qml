import QtQuick
import Caldmere

// The test store's payment sheet on phones: wide and low for the 800 x 480 screen, the product and
// what it holds on the left, the price and two tall buttons on the right.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool waiting: host ? !host.answered : false
    implicitWidth: 680
    implicitHeight: 400

    PopupPanel {
        anchors.fill: parent
        title: qsTranslate("paymentsheet", "payment_sheet_title")
    }

    Box {
        objectName: "sheetTestMark"
        x: 24; y: 38
        width: parent.width - 48; height: 40
        radius: height / 2
        color: "#7A2A10"
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FF8A4C" }
                GradientStop { position: 1.0; color: "#F65122" }
            }
        }
        OutlinedLabel {
            anchors.fill: parent
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            fit: true
            fontSize: 20
            outlineWidth: 2
            outlineColor: "#7A2A10"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("paymentsheet", "payment_sheet_test_mark")
        }
    }

    Item {
        id: left
        x: 24; y: 92
        width: parent.width * 0.56 - 24
        height: parent.height - 116
        Box {
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.rgba(0, 0.1, 0.3, 0.45)
            border.color: Qt.rgba(0.44, 0.61, 0.94, 0.6)
            border.width: 2
        }
        OutlinedLabel {
            objectName: "sheetProductLabel"
            x: 14; y: 12
            width: parent.width - 28; height: 50
            fit: true
            fontSize: 34
            outlineWidth: 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.host ? skin.host.productName : ""
        }
        PaymentSheetContents {
            objectName: "sheetContents"
            x: 14; y: 70
            width: parent.width - 28
            host: skin.host
            rowHeight: 40
        }
    }

    Column {
        x: parent.width * 0.56 + 12; y: 92
        width: parent.width * 0.44 - 36
        spacing: 14
        Box {
            objectName: "sheetPriceBand"
            width: parent.width; height: 64
            radius: Theme.radius
            color: Theme.ink
            border.color: Theme.panelEdge
            border.width: 2
            OutlinedLabel {
                objectName: "sheetPriceLabel"
                anchors.fill: parent
                anchors.margins: 8
                fit: true
                fontSize: 38
                outlineWidth: 3
                color: Theme.gold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: skin.host ? skin.host.priceText : ""
            }
        }
        PaymentSheetButton {
            objectName: "sheetBuyButton"
            width: parent.width; height: 78
            fontSize: 30
            enabled: skin.waiting
            text: qsTranslate("paymentsheet", "payment_sheet_buy")
            onClicked: skin.host.buyClick()
        }
        PaymentSheetButton {
            objectName: "sheetCancelButton"
            width: parent.width; height: 64
            color: Theme.blue
            enabled: skin.waiting
            text: qsTranslate("paymentsheet", "payment_sheet_cancel")
            onClicked: skin.host.cancelClick()
        }
    }
}
