import QtQuick
import Caldmere

// What a package holds, one line per kind it has, each with its colour dot.
Column {
    id: contents
    property var host
    property int rowHeight: 34
    spacing: 4

    Repeater {
        model: [
            { key: "payment_sheet_coins", amount: contents.host ? contents.host.coinsText : "", tint: Theme.gold },
            { key: "payment_sheet_tokens", amount: contents.host ? contents.host.tokensText : "", tint: "#F32948" },
            { key: "payment_sheet_keys", amount: contents.host ? contents.host.keysText : "", tint: "#FFE07A" },
            { key: "payment_sheet_powerups", amount: contents.host ? contents.host.powerUpsText : "", tint: "#D03CCD" }
        ]
        Item {
            visible: modelData.amount !== ""
            width: contents.width
            height: visible ? contents.rowHeight : 0
            Box {
                id: dot
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                width: contents.rowHeight * 0.55; height: width
                radius: width / 2
                color: modelData.tint
                border.color: Qt.darker(modelData.tint, 1.8)
                border.width: 2
            }
            OutlinedLabel {
                objectName: modelData.key
                anchors.left: dot.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                height: parent.height
                fit: true
                fontSize: contents.rowHeight - 10
                outlineWidth: 2
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                // The amount comes grouped as the language groups it ("1,000", "1 000", "1.000");
                // its digits alone are the count that picks the plural form.
                text: qsTranslate("paymentsheet", modelData.key, "", Number(modelData.amount.replace(/[^0-9]/g, "")))
                      .arg(modelData.amount)
            }
        }
    }
}
