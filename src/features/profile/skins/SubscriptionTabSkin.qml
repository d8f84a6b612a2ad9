import QtQuick
import Caldmere

// The subscription page: the club's crest and what a member enjoys, the same for every member.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 772; implicitHeight: 480

    Item {
        objectName: "crest"
        x: 40; y: 60
        width: 220; height: 220
        Burst {
            anchors.fill: parent
            color: Qt.rgba(0.82, 0.24, 0.8, 0.45)
        }
        Box {
            anchors.centerIn: parent
            width: 140; height: 140
            radius: 70
            color: "#8C2A8A"
            border.color: Theme.gold; border.width: 5
            KitShape {
                anchors.centerIn: parent
                width: 90; height: 90
                kind: KitShape.Star
                color: Theme.gold
            }
        }
    }
    OutlinedLabel {
        objectName: "titleLabel"
        x: 290; y: 24
        width: parent.width - 310; height: 40
        fit: true
        fontSize: 30
        outlineWidth: 2.5
        color: Theme.gold
        text: qsTranslate("profile", "subscription_title")
    }
    OutlinedLabel {
        objectName: "subtitleLabel"
        x: 290; y: 66
        width: parent.width - 310; height: 28
        fit: true
        fontSize: 18
        outlineWidth: 1.5
        text: qsTranslate("profile", "subscription_subtitle")
    }
    Column {
        x: 290; y: 108
        spacing: 10
        Repeater {
            model: ["subscription_perk_tokens", "subscription_perk_coins", "subscription_perk_cities",
                    "subscription_perk_powerups", "subscription_perk_boosts", "subscription_perk_support"]
            Row {
                spacing: 10
                KitShape {
                    width: 24; height: 24
                    kind: KitShape.Star
                    color: Theme.gold
                }
                OutlinedLabel {
                    width: 420; height: 26
                    fit: true
                    fontSize: 17
                    outlineWidth: 1.5
                    text: qsTranslate("profile", modelData)
                }
            }
        }
    }
    OutlinedLabel {
        objectName: "thanksLabel"
        x: 40; y: 400
        width: parent.width - 80; height: 30
        fit: true
        fontSize: 18
        outlineWidth: 1.5
        color: Theme.goGreen
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("profile", "subscription_thanks")
    }
}
