import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The rating dialog: the title, the request, five stars and three answers stacked at the foot. It
// has no close button: every way out is an answer. A phone's dialog is larger, its answers rows a
// finger meets and its captions readable at arm's length.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property bool phone: host ? host.isPhone : false
    readonly property int answerHeight: phone ? 52 : 38
    implicitWidth: phone ? 360 : 230
    implicitHeight: phone ? 344 : 246

    PopupPanel {
        objectName: "background"
        anchors.fill: parent
        autoDisplayClose: false
    }
    BLabel {
        objectName: "titleLabel"
        x: 12; y: skin.phone ? 14 : 10
        width: parent.width - 24; height: skin.phone ? 32 : 24
        fit: true
        minimumFontSize: skin.phone ? 14 : 10
        fontFamily: "heavy"
        fontSize: skin.phone ? 26 : 18
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: skin.host ? skin.host.ratingTitle : ""
    }
    BLabel {
        objectName: "promptLabel"
        x: skin.phone ? 14 : 7; y: skin.phone ? 48 : 34
        width: parent.width - 2 * x; height: skin.phone ? 74 : 64
        fit: true
        wordWrap: true
        minimumFontSize: skin.phone ? 12 : 10
        fontFamily: "bold"
        fontSize: skin.phone ? 16 : 12
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.ratingPrompt : ""
    }
    // The row of stars, centred on this element's origin.
    Item {
        objectName: "stars"
        x: parent.width / 2; y: skin.phone ? 128 : 100
        Row {
            x: -width / 2
            spacing: skin.phone ? 8 : 5
            Repeater {
                model: 5
                Image {
                    source: "rating-star.svg"
                    width: skin.phone ? 38 : 26; height: width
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
            fontSize: skin.phone ? 20 : 16
            minimumFontSize: skin.phone ? 13 : 10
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
            fontSize: skin.phone ? 20 : 16
            minimumFontSize: skin.phone ? 13 : 10
            lowerLine: true
            label: qsTranslate("mobile", "apprater_not_now")
            onUiClick: skin.host.notNow()
        }
        RatingButton {
            objectName: "feedbackButton"
            width: parent.width
            height: skin.answerHeight
            fontSize: skin.phone ? 20 : 16
            minimumFontSize: skin.phone ? 13 : 10
            lastButton: true
            label: qsTranslate("mobile", "apprater_feedback")
            onUiClick: skin.host.provideFeekback()
        }
    }
}
