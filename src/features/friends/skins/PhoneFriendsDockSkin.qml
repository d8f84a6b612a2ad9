import QtQuick
import Caldmere

// The phone's drawer: a tab with two faces on the right edge, and the group that holds the dock
// beyond the edge until the tab slides it in.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent

    Item {
        objectName: "groupMask"
        x: -800; y: -180
        width: 1600; height: 300
        clip: true
        Item {
            objectName: "wrapGroup"
            x: 800; y: 180
            width: 500; height: 104
        }
    }
    Item {
        id: tab
        objectName: "activateTab"
        x: view.host ? view.host.tabX : -width
        y: 8
        // As wide as the lobby tabs above it, so that its name reads at their size.
        width: 68; height: 88
        visible: view.host ? !view.host.open : true
        // Glossy as the lobby tabs above it, in the friends' own purple; its far side runs off the edge.
        GlossButton {
            anchors.fill: parent
            anchors.rightMargin: -12
            color: Theme.columns[4]
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            text: "\uD83D\uDC3C"
            font.family: "Noto Color Emoji"
            font.pixelSize: 24
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            text: "\uD83E\uDD8A"
            font.family: "Noto Color Emoji"
            font.pixelSize: 24
        }
        GlowLabel {
            objectName: "friendsTabLabel"
            // The whole width of the tab, so that "Friends" and "Друзья" read as large as the lobby
            // tabs' names.
            x: 0; y: 60
            width: parent.width; height: 24
            fit: true
            fontFamily: "heavy"
            fontSize: 15
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            styles: ({ glowColor: "#666666", glowBlurXY: 4, glowStrength: 4 })
            text: qsTranslate("friends", "dock_friends_tab")
        }
        UIButton {
            objectName: "activateButton"
            anchors.fill: parent
            onUiClick: view.host.activate()
        }
    }
}
