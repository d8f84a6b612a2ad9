import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The rating dialog: the title, the request, five stars and three answers stacked at the foot. It
// has no close button: every way out is an answer. Its type is the size of the room's panels, a
// title as large as theirs and the request as large as their lines; a phone's answers are rows a
// finger meets.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
    readonly property int answerHeight: phone ? 52 : 46
    implicitWidth: phone ? 360 : 340
    implicitHeight: phone ? 344 : 330

    PopupPanel {
        objectName: "background"
        anchors.fill: parent
        autoDisplayClose: false
    }
    BLabel {
        objectName: "titleLabel"
        x: 12; y: 14
        width: parent.width - 24; height: 32
        fit: true
        minimumFontSize: 14
        fontFamily: "heavy"
        fontSize: skin.phone ? 26 : 24
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: skin.host ? skin.host.ratingTitle : ""
    }
    BLabel {
        objectName: "promptLabel"
        x: 14; y: 48
        width: parent.width - 2 * x; height: skin.phone ? 74 : 80
        fit: true
        wordWrap: true
        minimumFontSize: skin.phone ? 12 : 14
        fontFamily: "bold"
        fontSize: 16
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.ratingPrompt : ""
    }
    // The row of stars, centred on this element's origin.
    Item {
        objectName: "stars"
        x: parent.width / 2; y: skin.phone ? 128 : 134
        Row {
            x: -width / 2
            spacing: skin.phone ? 8 : 7
            Repeater {
                model: 5
                Image {
                    source: "rating-star.svg"
                    width: skin.phone ? 38 : 34; height: width
                    sourceSize: Qt.size(76, 76)
                }
            }
        }
    }
    Column {
        x: 0; y: parent.height - 3 * skin.answerHeight
        width: parent.width
        RatingButton {
            objectName: "rateButton"
            width: parent.width
            height: skin.answerHeight
            fontSize: skin.phone ? 20 : 19
            minimumFontSize: skin.phone ? 13 : 15
            upperLine: true
            lowerLine: true
            labelStyleName: "ratingLabelStrong"
            label: skin.host ? skin.host.ratingButtonPrompt : ""
            onUiClick: skin.host.gotoRating()
        }
        RatingButton {
            objectName: "notNowButton"
            width: parent.width
            height: skin.answerHeight
            fontSize: skin.phone ? 20 : 19
            minimumFontSize: skin.phone ? 13 : 15
            lowerLine: true
            label: qsTranslate("mobile", "apprater_not_now")
            onUiClick: skin.host.notNow()
        }
        RatingButton {
            objectName: "feedbackButton"
            width: parent.width
            height: skin.answerHeight
            fontSize: skin.phone ? 20 : 19
            minimumFontSize: skin.phone ? 13 : 15
            lastButton: true
            label: qsTranslate("mobile", "apprater_feedback")
            onUiClick: skin.host.provideFeekback()
        }
    }
}
