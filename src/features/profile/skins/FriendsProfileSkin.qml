import QtQuick
import Caldmere

// A friend's profile on tablets: the backdrop, the tab row, the tab pages, the loading label while
// the friend's data comes, and the close button.
Item {
    id: view
    property var hostComponent
    implicitWidth: 800; implicitHeight: 560

    SymbolVisualElement {
        objectName: "backgroundElement"
        anchors.fill: parent
        linkageName: "BProfileBackground"
    }
    FriendsProfilePages {
        objectName: "tabPages"
        x: 14; y: 66
        width: parent.width - 28; height: parent.height - 80
    }
    OutlinedLabel {
        objectName: "loadingLabel"
        visible: view.hostComponent ? !view.hostComponent.isAllDataLoaded : false
        x: 0; y: 250
        width: parent.width; height: 50
        fit: true
        fontSize: 30
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("profile", "friends_profile_loading")
    }
    FriendsProfileTabRow {
        objectName: "tabButtons"
        x: 20; y: 14
        profile: view.hostComponent
    }
    UIButton {
        objectName: "closeButton"
        x: parent.width - width - 12; y: 10
        width: 44; height: 44
        linkageName: "BSettingsX"
        onUiClick: view.hostComponent.closeClick()
    }
}
