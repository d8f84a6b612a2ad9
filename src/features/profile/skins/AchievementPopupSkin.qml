import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The earned achievement: its medal, name and description, the award with the token or coin
// picture (and the daily sign for a daily award), the player's rank, and the one button. The
// content shows once the picture is ready.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    implicitWidth: 400
    implicitHeight: 470
    autoDisplayClose: false

    PopupPanel {
        anchors.fill: parent
        title: qsTranslate("profile", "achievement_popup_title")
        autoDisplayClose: false
    }

    Item {
        objectName: "contentGroup"
        anchors.fill: parent
        visible: skin.host ? skin.host.contentVisible : false

        Burst {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: 190; height: 190
            color: Qt.rgba(1, 0.85, 0.3, 0.35)
        }
        AchievementMedal {
            id: medal
            objectName: "achievementMedal"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            width: 150; height: 150
            url: skin.host ? skin.host.imageUrl : ""
        }
        OutlinedLabel {
            objectName: "nameLabel"
            x: 20; y: 226
            width: parent.width - 40; height: 34
            fit: true
            fontSize: 24
            outlineWidth: 2.5
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            text: skin.host ? skin.host.achievementName : ""
        }
        OutlinedLabel {
            objectName: "descriptionLabel"
            x: 24; y: 262
            width: parent.width - 48; height: 46
            fit: true
            wordWrap: true
            fontSize: 17
            outlineWidth: 1.5
            horizontalAlignment: Text.AlignHCenter
            text: skin.host ? skin.host.achievementDescription : ""
        }
        Item {
            objectName: "rewardGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 312
            width: 200; height: 48
            Box {
                x: 22; y: 6
                width: parent.width - 22; height: parent.height - 12
                radius: height / 2
                color: Theme.ink
                border.color: Theme.panelEdge; border.width: 2
            }
            SymbolVisualElement {
                objectName: "rewardIcon"
                x: 0; y: 0
                width: 48; height: 48
                scale: 48 / 58
                transformOrigin: Item.TopLeft
                linkageName: skin.host && skin.host.isTokensAwarded ? "BTokensIcon" : "BCoinsIcon"
            }
            OutlinedLabel {
                objectName: "amountLabel"
                x: 56; y: 6
                width: skin.host && skin.host.isDailyBonus ? 70 : 130; height: parent.height - 12
                fit: true
                fontSize: 22
                outlineWidth: 2
                text: skin.host ? Theme.amount(skin.host.awardWeight) : "0"
            }
            OutlinedLabel {
                objectName: "dailySignLabel"
                visible: skin.host ? skin.host.isDailyBonus : false
                x: 130; y: 10
                width: 64; height: 28
                fit: true
                fontSize: 15
                outlineWidth: 1.5
                color: Theme.goGreen
                text: qsTranslate("profile", "achievement_daily_sign")
            }
        }
        OutlinedLabel {
            objectName: "topMessageLabel"
            // Room for two lines at full size: on the phone, where the popup is drawn smaller, the
            // rank reads at 12 px.
            x: 24; y: 360
            width: parent.width - 48; height: 48
            fit: true
            wordWrap: true
            fontSize: 15
            outlineWidth: 1.5
            horizontalAlignment: Text.AlignHCenter
            text: skin.host ? skin.host.topMessage : ""
        }
        ProfileButton {
            objectName: "continueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            // A finger high on the phone too.
            y: 410
            height: 50
            text: qsTranslate("profile", "achievement_popup_continue")
            onClicked: skin.host.onContinueClick()
        }
    }

    Connections {
        target: medal.picture
        function onBitmapLoaded() { skin.host.pictureReady() }
        function onIoError() { skin.host.pictureReady() }
        function onSecurityError() { skin.host.pictureReady() }
    }
}
