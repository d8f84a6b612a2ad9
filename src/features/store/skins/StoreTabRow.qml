import QtQuick
import Caldmere

// The store's row of tab buttons, one per tab row of the store. Tablets switch on the click;
// phones on the press, except the boosts tab, which switches on the click there too.
Row {
    id: row
    property var store
    property bool phone: false
    property int buttonWidth: 130
    property int buttonHeight: 44
    spacing: 8
    Repeater {
        model: row.store ? row.store.tabRows : []
        BTabButton {
            objectName: modelData.button
            width: row.buttonWidth; height: row.buttonHeight
            linkageName: "BTab"
            label: qsTranslate("store", modelData.caption)
            readonly property bool onPress: row.phone && modelData.name !== "boostsTab"
            onUserSelect: if (onPress) row.store.openTab(modelData.name)
            // A tab sends no click of its own: the release after the press is heard here.
            TapHandler {
                enabled: !parent.onPress
                onTapped: row.store.openTab(modelData.name)
            }
        }
    }
}
