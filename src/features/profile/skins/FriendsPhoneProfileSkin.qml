import QtQuick
import Caldmere

// A friend's profile on phones: the tablet's pages shrunk into the shorter frame, larger tab
// buttons and the standard close button.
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
        FriendsProfilePages {
            objectName: "tabPages"
            readonly property real fit: (view.implicitHeight - 80) / 480
            x: 14 + (772 - 772 * fit) / 2; y: 66
            width: 772; height: 480
            scale: fit
            transformOrigin: Item.TopLeft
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
            buttonHeight: 48
        }
        ClosePopupButton {
            objectName: "closeButton"
            x: parent.width - width - 10; y: 10
            width: 48; height: 48
            onUiClick: view.hostComponent.closeClick()
        }
    }
}
