import QtQuick
import Caldmere

// The inbox icon of the navigation bar: the envelope button and, while messages wait, their count
// on a red badge at its corner.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 44; implicitHeight: 44

    UIButton {
        objectName: "inboxButton"
        anchors.fill: parent
        linkageName: "BInboxIcon"
        clickSound: "Button_Click_3"
        onUiClick: skin.hostComponent.click()
    }
    Badge {
        objectName: "messageCountBadge"
        visible: skin.hostComponent ? skin.hostComponent.hasPendingMessages : false
        x: parent.width - width * 0.7; y: -height * 0.3
        height: Math.max(20, Math.round(parent.height * 0.5))
        text: skin.hostComponent ? String(skin.hostComponent.messageCount) : ""
    }
}
