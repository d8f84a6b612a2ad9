import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The inbox: a title over the list of messages as tiles in two columns, with its scroll bar, or
// the empty-inbox message in the same place; the close button on the corner.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 800; implicitHeight: 499

    SymbolVisualElement {
        objectName: "BFriendsInboxPopup"
        anchors.fill: parent
        linkageName: "BFriendsInboxPopup"
    }
    Ribbon {
        objectName: "titleRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -14
        width: 330; height: 62
        text: qsTranslate("friends", "inbox_title")
    }
    Flickable {
        id: list
        objectName: "messageScroller"
        x: 34; y: 80
        width: 712; height: parent.height - 112
        clip: true
        contentWidth: width
        contentHeight: rowList.height
        boundsBehavior: Flickable.StopAtBounds
        visible: skin.hostComponent ? !skin.hostComponent.showSystemMessage : true
        // The rows in one column; the popup makes rows for the messages in sight only, places
        // them, and makes the list as tall as all of them.
        Item {
            id: rowList
            objectName: "messageList"
            property real rowSpacing: 10
        }
    }
    InboxVSlider {
        objectName: "InboxVSlider"
        x: parent.width - 48; y: list.y
        height: list.height
        target: list
    }
    InboxSystemMessage {
        objectName: "systemMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        width: 560; height: 230
        visible: skin.hostComponent ? skin.hostComponent.showSystemMessage : false
    }
    // On the phone, where the popup is shown smaller, still as large as a finger.
    ClosePopupButton {
        objectName: "closeButton"
        x: parent.width - width + 10; y: -10
        width: skin.hostComponent && skin.hostComponent.isPhone ? 52 : 46; height: width
    }
}
