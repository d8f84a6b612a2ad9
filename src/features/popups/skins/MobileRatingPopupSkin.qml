import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

// The rating dialog: the title, the request, five stars and three answers stacked at the foot. It
// has no close button: every way out is an answer.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 230
    implicitHeight: 246

    PopupPanel {
        objectName: "background"
        anchors.fill: parent
        autoDisplayClose: false
    }
    BLabel {
        objectName: "titleLabel"
        x: 12; y: 10
        width: parent.width - 24; height: 24
        fit: true
        minimumFontSize: 10
        fontFamily: "heavy"
        fontSize: 18
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        text: skin.host ? skin.host.ratingTitle : ""
    }
    BLabel {
        objectName: "promptLabel"
        x: 7; y: 34
        width: parent.width - 14; height: 64
        fit: true
        wordWrap: true
        minimumFontSize: 10
        fontFamily: "bold"
        fontSize: 12
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.ratingPrompt : ""
    }
    // The row of stars, centred on this element's origin.
    Item {
        objectName: "stars"
        x: parent.width / 2; y: 100
        Row {
            x: -width / 2
            spacing: 5
            Repeater {
                model: 5
                Image {
                    source: "rating-star.svg"
                    width: 26; height: 26
                    sourceSize: Qt.size(52, 52)
                }
            }
        }
    }
    Column {
        x: 0; y: 132
        width: parent.width
        RatingButton {
            objectName: "rateButton"
            width: parent.width
            upperLine: true
            lowerLine: true
            labelStyleName: "ratingLabelStrong"
            label: skin.host ? skin.host.ratingButtonPrompt : ""
            onUiClick: skin.host.gotoRating()
        }
        RatingButton {
            objectName: "notNowButton"
            width: parent.width
            lowerLine: true
            label: qsTranslate("mobile", "apprater_not_now")
            onUiClick: skin.host.notNow()
        }
        RatingButton {
            objectName: "feedbackButton"
            width: parent.width
            lastButton: true
            label: qsTranslate("mobile", "apprater_feedback")
            onUiClick: skin.host.provideFeekback()
        }
    }
}
