import QtQuick
import Caldmere

// A friend's profile on phones: shorter, with pages laid out for it as the player's own, larger tab
// buttons for the scaled-down screen and the standard close button.
Item {
    id: view
    property var hostComponent
    implicitWidth: 800; implicitHeight: 500

    Item {
        objectName: "phoneGroup"
        anchors.fill: parent
        SymbolVisualElement {
            objectName: "backgroundElement"
            anchors.fill: parent
            linkageName: "BProfileBackground"
        }
        // The pages at their own size: each tab lays itself out for the phone's shorter frame.
        FriendsProfilePages {
            objectName: "tabPages"
            x: 14; y: 66
            width: 772; height: view.implicitHeight - 80
        }
        OutlinedLabel {
            objectName: "loadingLabel"
            visible: view.hostComponent ? !view.hostComponent.isAllDataLoaded : false
            x: 0; y: 220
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
            x: 16; y: 12
            profile: view.hostComponent
            buttonWidth: 180
            buttonHeight: 50
        }
        ClosePopupButton {
            objectName: "closeButton"
            x: parent.width - width - 10; y: 8
            width: 50; height: 50
            onUiClick: view.hostComponent.closeClick()
        }
    }
}
