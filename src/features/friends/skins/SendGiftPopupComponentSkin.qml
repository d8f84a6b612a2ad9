import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The send-gift popup: the gift to send above, the friends who can receive one as ticked tiles
// below, with the search, select-all, the count and the send button.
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
        title: qsTranslate("friends", "gift_title")
        autoDisplayClose: false
    }
    GlowLabel {
        objectName: "chooseGiftLabel"
        x: 30; y: 36
        width: 280; height: 30
        fit: true
        fontFamily: Theme.heavy
        fontSize: 21
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("friends", "gift_choose")
    }
    GiftsSelectorComponent {
        objectName: "giftsSelector"
        x: 30; y: 70
        width: 360; height: 112
    }
    GlowLabel {
        objectName: "chooseFriendsLabel"
        x: 420; y: 36
        width: 350; height: 30
        fit: true
        fontFamily: Theme.heavy
        fontSize: 21
        color: Theme.white
        styles: ({ glowColor: Theme.ink, glowBlurXY: 3, glowStrength: 4 })
        text: qsTranslate("friends", "gift_friends")
    }
    FriendSearchField {
        x: 420; y: 74
        width: 350; height: 42
        popup: view.host
    }
    LabelButton {
        objectName: "selectMaxButton"
        // Tall enough for a finger on the phone, where the popup is fitted smaller.
        x: 420; y: 126
        width: 170; height: 46
        fontSize: 16
        enabled: view.host ? view.host.ready : false
        opacity: enabled ? 1 : 0.5
        buttonStyle: "secondary"
        label: qsTranslate("friends", "select_all")
        onUiClick: view.host.onSelectMaxButtonClick()
    }
    BLabel {
        objectName: "countLabel"
        x: 600; y: 128
        width: 170; height: 42
        fit: true
        fontFamily: Theme.extraBold
        fontSize: 17
        color: Theme.gold
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: qsTranslate("friends", "gift_selected").arg(view.host ? view.host.selectedCount : 0)
    }
    Box {
        x: 24; y: 190
        width: parent.width - 48; height: 218
        radius: 12
        color: "#0A1845"
        opacity: 0.6
    }
    Flickable {
        id: list
        objectName: "friendScroller"
        x: 34; y: 198
        width: 712; height: 202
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
        objectName: "SendGiftsVSlider"
        x: parent.width - 48; y: list.y
        height: list.height
        target: list
    }
    BLabel {
        objectName: "emptyLabel"
        x: 60; y: 280
        width: parent.width - 120; height: 40
        fit: true
        fontFamily: Theme.extraBold
        fontSize: 20
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        visible: view.host ? view.host.ready && view.host.shownCount === 0 : false
        text: qsTranslate("friends", "gift_none")
    }
    BLabel {
        objectName: "loadingLabel"
        x: 60; y: 280
        width: parent.width - 120; height: 40
        fit: true
        fontFamily: Theme.extraBold
        fontSize: 20
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        visible: view.host ? !view.host.ready : true
        text: qsTranslate("friends", "friends_loading")
    }
    LabelButton {
        objectName: "inviteButton"
        x: parent.width - 270; y: 416
        width: 230; height: 54
        buttonStyle: "primary"
        label: qsTranslate("friends", "gift_send")
        onUiClick: view.host.onSendClick()
    }
    ClosePopupButton {
        id: closeItem
        objectName: "closeButton"
        x: parent.width - width + 10; y: -10
        width: 46; height: 46
    }
}
