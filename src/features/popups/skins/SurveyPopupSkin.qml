import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The survey: progress along the top, the numbered title, the question with its answers, back and
// continue at the foot; the finished page shows the reward, or the thanks, in their place.
ResizableAbstractPopupSkin {
    id: skin
    readonly property var host: hostComponent
    readonly property bool finished: state === "surveyFinished"
    implicitWidth: 700
    implicitHeight: 500
    closeButtonX: 682
    closeButtonY: 18

    PopupPanel {
        anchors.fill: parent
        autoDisplayClose: false
    }
    SurveyBackdrop {
        objectName: "surveyBG"
        x: 18; y: 18
        width: parent.width - 36; height: parent.height - 36
    }

    Item {
        x: 60; y: 34
        width: parent.width - 120; height: 18
        visible: !skin.finished
        UIProgressBar {
            objectName: "progressBar"
            width: parent.width; height: parent.height
        }
    }
    OutlinedLabel {
        objectName: "pageNumberTxt"
        x: 40; y: 60
        width: parent.width - 80; height: 40
        fit: true
        fontFamily: "heavy"
        fontSize: 28
        outlineWidth: 3
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: skin.host ? skin.host.pageNumberTxt : ""
    }

    Item {
        objectName: "questionGroup"
        x: 50; y: 104
        width: parent.width - 100; height: 300
        visible: !skin.finished
        BLabel {
            objectName: "question"
            width: parent.width; height: 56
            fit: true
            wordWrap: true
            minimumFontSize: 12
            fontFamily: "extraBold"
            fontSize: 21
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.host ? skin.host.question : ""
        }
        Column {
            id: answers
            objectName: "answersList"
            property int selectedIndex: -1
            readonly property int rows: skin.host ? skin.host.answersDataProvider.length : 0
            x: 30; y: 64
            width: parent.width - 60
            height: rows > 0 ? rows * 45 + (rows - 1) * 3 + 10 : 295
            topPadding: 5
            spacing: 3
            clip: true
            Repeater {
                model: skin.host ? skin.host.answersDataProvider : []
                SurveyAnswerIRComponent {
                    objectName: "answer" + index
                    width: answers.width
                    answerData: modelData
                    itemIndex: index
                    selected: answers.selectedIndex === index
                    TapHandler { onTapped: answers.selectedIndex = index }
                }
            }
        }
    }

    Item {
        objectName: "resultGroup"
        x: 50; y: 110
        width: parent.width - 100; height: 280
        visible: skin.finished
        SurveyRewardBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 170; height: 170
            rewarded: skin.host ? skin.host.hasReward : false
            BitmapLoaderVisualElement {
                objectName: "rewardImage"
                anchors.centerIn: parent
                width: 110; height: 110
                visible: skin.host ? skin.host.hasReward : false
                url: skin.host && skin.host.hasReward ? skin.host.rewardImageUrl : ""
            }
        }
        BLabel {
            objectName: "rewardText"
            y: 186
            width: parent.width; height: 80
            fit: true
            wordWrap: true
            minimumFontSize: 12
            fontFamily: "extraBold"
            fontSize: 22
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.host ? skin.host.rewardText : ""
        }
    }

    Item {
        objectName: "buttonsGroup"
        x: 0; y: parent.height - 86
        width: parent.width; height: 56
        LabelButton {
            objectName: "backButton"
            x: 70; y: 4
            width: 170; height: 48
            visible: skin.host ? !skin.host.isFirstQuestion : false
            buttonStyle: "secondary"
            fontSize: 20
            label: qsTranslate("popup", "survey_popup_back")
            onUiClick: skin.host.backClick()
        }
        LabelButton {
            objectName: "actionButton"
            x: parent.width - width - 70; y: 4
            width: 190; height: 48
            buttonStyle: "primary"
            fontSize: 22
            label: skin.host ? skin.host.actionButtonLabel : ""
            onUiClick: skin.host.nextClick()
        }
    }
}
