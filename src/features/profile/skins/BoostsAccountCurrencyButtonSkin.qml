import QtQuick
import Caldmere

// The boosts of the account tab: the running boost's picture and its time left, or an invitation
// when none runs. Only the plus opens the store's boosts tab.
Item {
    id: skin
    property var hostComponent
    readonly property string frameName: hostComponent ? String(hostComponent.iconFrame) : "1"
    readonly property bool daubAlert: frameName.indexOf("daubAlert_") === 0
    // Phones show the account tab smaller: a larger plus and no caption below a readable size.
    readonly property bool phone: hostComponent ? hostComponent.isPhone : false
    readonly property real plus: phone ? 50 : 36
    implicitWidth: 210
    implicitHeight: 56

    // The pill stands as tall as its plus on the phone, so that two lines of the label fit inside
    // its edge there as on the tablet.
    readonly property real pillInset: phone ? 1 : 2
    Box {
        id: pill
        objectName: "background"
        x: 20; y: skin.pillInset
        width: parent.width - 20; height: parent.height - 2 * skin.pillInset
        radius: height / 2
        color: Theme.panelEdge
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3A1466" }
                GradientStop { position: 1.0; color: "#1A0840" }
            }
        }
    }
    Item {
        objectName: "icon"
        width: 48; height: parent.height
        Box {
            anchors.centerIn: parent
            width: 44; height: 44
            radius: 22
            color: skin.daubAlert ? Theme.columns[3] : Theme.columns[4]
            border.color: Theme.white; border.width: 2
        }
        KitShape {
            visible: !skin.daubAlert
            anchors.centerIn: parent
            width: 30; height: 30
            kind: KitShape.Star
            color: Theme.gold
        }
        Badge {
            visible: skin.daubAlert
            anchors.centerIn: parent
            implicitHeight: 26
            fill: Theme.columns[3]
            text: skin.daubAlert ? skin.frameName.substring(10) : ""
        }
    }
    OutlinedLabel {
        id: label
        objectName: "label"
        // Two lines when the text is long (the idle prompt in French or Russian), rather than one
        // line shrunk to specks; both inside the pill's edge and clear of it.
        x: 52; y: pill.y + (skin.phone ? 4 : 2)
        width: parent.width - 62 - skin.plus; height: pill.height - (skin.phone ? 8 : 4)
        fit: true
        wordWrap: true
        minimumFontSize: skin.phone ? 15 : 13
        verticalAlignment: Text.AlignVCenter
        fontSize: 16
        outlineWidth: 1.5
        text: qsTranslate("profile", "account_boosts_idle")
    }
    MouseArea {
        objectName: "buyButton"
        x: parent.width - skin.plus - 8; y: (parent.height - height) / 2
        width: skin.plus; height: skin.plus
        onClicked: if (skin.hostComponent) skin.hostComponent.clickHandler()
        GlossButton {
            anchors.fill: parent
            color: Theme.goGreen
            pressed: parent.pressed
        }
        OutlinedLabel {
            anchors.fill: parent
            anchors.bottomMargin: 4
            fit: true
            fontSize: 24
            outlineWidth: 2
            horizontalAlignment: Text.AlignHCenter
            text: "+"
        }
    }

    states: [
        State { name: "idle" },
        State {
            name: "active"
            PropertyChanges {
                target: label
                // The time left stays whole on its line: a wrap never parts a count from its unit.
                text: qsTranslate("profile", "account_boosts_active").arg(skin.hostComponent ? String(skin.hostComponent.timeLeftText).replace(/ /g, "\u00a0") : "")
            }
        }
    ]
}
