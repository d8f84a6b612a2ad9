import QtQuick
import Caldmere

// The test store's payment sheet on tablets: a warning stripe that says no real money moves, the
// product with what it holds, the price on a dark band, and cancel beside buy.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool waiting: host ? !host.answered : false
    implicitWidth: 560
    implicitHeight: 440

    PopupPanel {
        anchors.fill: parent
        title: qsTranslate("paymentsheet", "payment_sheet_title")
    }

    Box {
        objectName: "sheetTestMark"
        x: 30; y: 42
        width: parent.width - 60; height: 40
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
            fontSize: 18
            outlineWidth: 2
            outlineColor: "#7A2A10"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("paymentsheet", "payment_sheet_test_mark")
        }
    }

    OutlinedLabel {
        objectName: "sheetProductLabel"
        x: 30; y: 96
        width: parent.width - 60; height: 44
        fit: true
        fontSize: 32
        outlineWidth: 3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.productName : ""
    }

    PaymentSheetContents {
        objectName: "sheetContents"
        x: 150; y: 146
        width: parent.width - 190
        host: skin.host
    }

    Box {
        objectName: "sheetPriceBand"
        x: 30
        y: parent.height - 164
        width: parent.width - 60; height: 56
        radius: height / 2
        color: Theme.ink
        border.color: Theme.panelEdge
        border.width: 2
        OutlinedLabel {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - 24; height: 40
            fit: true
            fontSize: 24
            outlineWidth: 2
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("paymentsheet", "payment_sheet_total")
        }
        OutlinedLabel {
            objectName: "sheetPriceLabel"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - 24; height: 44
            fit: true
            fontSize: 32
            outlineWidth: 3
            color: Theme.gold
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: skin.host ? skin.host.priceText : ""
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 88
        spacing: 28
        PaymentSheetButton {
            objectName: "sheetCancelButton"
            width: 200; height: 60
            color: Theme.blue
            enabled: skin.waiting
            text: qsTranslate("paymentsheet", "payment_sheet_cancel")
            onClicked: skin.host.cancelClick()
        }
        PaymentSheetButton {
            objectName: "sheetBuyButton"
            width: 200; height: 60
            enabled: skin.waiting
            text: qsTranslate("paymentsheet", "payment_sheet_buy")
            onClicked: skin.host.buyClick()
        }
    }
}
