import QtQuick
import Caldmere

// The profile's four tab buttons; a tab switches on the press. The subscription button shows only
// to subscribers.
Row {
    id: row
    property var profile
    property int buttonWidth: 150
    property int buttonHeight: 44
    property int fontSize: 18
    spacing: 8
    Repeater {
        model: [
            { name: "accountTab", button: "accountTabButton", caption: "profile_tab_account" },
            { name: "collectionsTab", button: "collectionsTabButton", caption: "profile_tab_collections" },
            { name: "achievementTab", button: "achievementTabButton", caption: "profile_tab_achievements" },
            { name: "subscriptionTab", button: "subscriptionTabButton", caption: "profile_tab_subscription" }
        ]
        BTabButton {
            objectName: modelData.button
            visible: modelData.name !== "subscriptionTab" || (row.profile && row.profile.isPlatinumSubscriber)
            width: row.buttonWidth; height: row.buttonHeight
            linkageName: "BTab"
            label: qsTranslate("profile", modelData.caption)
            onUserSelect: row.profile.selectTab(modelData.name)
        }
    }
}
