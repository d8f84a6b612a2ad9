import QtQuick
import Caldmere

// A room's payouts: the coin range and the token range on a small panel. Whoever places it sets
// the two texts and, in a phone layout, `phone`: a phone shows neither the texts nor the panel's
// inner art, only its frame.
Item {
    id: panel
    property string coinRange
    property string tokenRange
    property bool phone: false
    implicitWidth: 220
    implicitHeight: 86

    Panel {
        objectName: "BPayoutPanel"
        anchors.fill: parent
        radius: 12
        Column {
            visible: !panel.phone
            anchors.centerIn: parent
            spacing: 4
            Row {
                spacing: 8
                Box {
                    width: 24; height: 24; radius: 12
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#B07800"
                    Box { anchors.fill: parent; anchors.margins: 3; radius: width / 2; color: Theme.gold }
                }
                DropShadowLabel {
                    objectName: "coinLabel"
                    width: 150; height: 28
                    fit: true
                    fontFamily: "extraBold"; fontSize: 20; color: "#FFFFFF"
                    verticalAlignment: Text.AlignVCenter
                    text: panel.coinRange
                }
            }
            Row {
                spacing: 8
                Box {
                    width: 24; height: 16; radius: 3
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#F32948"
                }
                DropShadowLabel {
                    objectName: "tokenLabel"
                    width: 150; height: 28
                    fit: true
                    fontFamily: "extraBold"; fontSize: 20; color: "#FFFFFF"
                    verticalAlignment: Text.AlignVCenter
                    text: panel.tokenRange
                }
            }
        }
    }
}
