import QtQuick
import Caldmere

// The tablet profile: the backdrop whose glow follows the tab, the tab row along the top, the tab
// pages and the close button in the corner.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 800; implicitHeight: 560

    SymbolVisualElement {
        objectName: "backgroundElement"
        anchors.fill: parent
        linkageName: "BProfileBackground"
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 650; y: 18
        width: 86; height: 30
        fit: true
        fontSize: 20
        outlineWidth: 2
        color: Theme.gold
        text: qsTranslate("profile", "profile_title")
    }
    ProfilePages {
        objectName: "tabPages"
        x: 14; y: 66
        width: parent.width - 28; height: parent.height - 80
    }
    ProfileTabRow {
        objectName: "tabButtons"
        x: 20; y: 14
        profile: skin.hostComponent
    }
    UIButton {
        objectName: "closeButton"
        x: parent.width - width - 12; y: 10
        width: 44; height: 44
        linkageName: "BSettingsX"
        onUiClick: skin.hostComponent.closeClick()
    }
}
