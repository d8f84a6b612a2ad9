import QtQuick
import Caldmere

// A friend's three tab buttons; a tab switches on the press, and only once the data is in.
Row {
    id: row
    property var profile
    property int buttonWidth: 170
    property int buttonHeight: 44
    spacing: 8
    Repeater {
        model: [
            { name: "accountTab", button: "accountTabButton", caption: "profile_tab_account" },
            { name: "collectionsTab", button: "collectionsTabButton", caption: "profile_tab_collections" },
            { name: "achievementTab", button: "achievementTabButton", caption: "profile_tab_achievements" }
        ]
        BTabButton {
            objectName: modelData.button
            width: row.buttonWidth; height: row.buttonHeight
            linkageName: "BTab"
            label: qsTranslate("profile", modelData.caption)
            onUserSelect: row.profile.selectTab(modelData.name)
        }
    }
}
