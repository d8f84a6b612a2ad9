import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The invite popup: the friends who do not play yet as ticked tiles in four columns, with the
// search, select-all, the count of the chosen and the invite button.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 800; implicitHeight: 500
    // Fitted to a small screen with room for what stands over its top edge: the title's ribbon and
    // the close button at the corner.
    readonly property Item closeButton: closeItem

    PopupPanel {
        objectName: "backgroundVisualElement"
        anchors.fill: parent
        title: qsTranslate("friends", "invite_title")
        autoDisplayClose: false
    }
    GlowLabel {
        objectName: "headerLabel"
        x: 30; y: 36
        width: parent.width - 60; height: 30
        fit: true
        fontFamily: Theme.heavy
        fontSize: 22
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("friends", "invite_header")
    }
    FriendSearchField {
        x: 30; y: 74
        width: 330; height: 42
        popup: view.host
    }
    LabelButton {
        objectName: "selectMaxButton"
        // Tall enough for a finger on the phone, where the popup is fitted smaller.
        x: 374; y: 72
        width: 170; height: 46
        fontSize: 16
        buttonStyle: "secondary"
        label: qsTranslate("friends", "select_all")
        onUiClick: view.host.onSelectMaxButtonClick()
    }
    BLabel {
        objectName: "countLabel"
        x: 556; y: 74
        width: 214; height: 42
        fit: true
        fontFamily: Theme.extraBold
        fontSize: 17
        color: Theme.gold
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("friends", "invite_selected").arg(view.host ? view.host.selectedCount : 0)
                                                         .arg(view.host ? view.host.totalCount : 0)
    }
    Box {
        x: 24; y: 126
        width: parent.width - 48; height: 282
        radius: 12
        color: "#0A1845"
        opacity: 0.6
    }
    Flickable {
        id: list
        objectName: "friendScroller"
        x: 34; y: 134
        width: 712; height: 266
        clip: true
        contentWidth: width
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            objectName: "friendList"
            columns: 4
            rowSpacing: 8
            columnSpacing: 8
        }
    }
    InboxVSlider {
        objectName: "InviteFriendsVSlider"
        x: parent.width - 48; y: list.y
        height: list.height
        target: list
    }
    BLabel {
        objectName: "emptyLabel"
        x: 60; y: 240
        width: parent.width - 120; height: 40
        fit: true
        fontFamily: Theme.extraBold
        fontSize: 20
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        visible: view.host ? view.host.ready && view.host.totalCount === 0 : false
        text: qsTranslate("friends", "invite_none")
    }
    BLabel {
        objectName: "loadingLabel"
        x: 60; y: 240
        width: parent.width - 120; height: 40
        fit: true
        fontFamily: Theme.extraBold
        fontSize: 20
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        visible: view.host ? !view.host.ready : true
        text: qsTranslate("friends", "friends_loading")
    }
    Meter {
        objectName: "tokensProgressMeter"
        x: 40; y: 426
        width: 300; height: 24
        value: view.host && view.host.totalCount > 0 ? view.host.selectedCount / view.host.totalCount : 0
    }
    LabelButton {
        objectName: "inviteButton"
        x: parent.width - 270; y: 416
        width: 230; height: 54
        buttonStyle: "primary"
        enabled: view.host ? view.host.selectedCount > 0 : false
        label: qsTranslate("friends", "invite_send")
        onUiClick: view.host.onInviteClick()
    }
    ClosePopupButton {
        id: closeItem
        objectName: "closeButton"
        x: parent.width - width + 10; y: -10
        width: 46; height: 46
    }
}
