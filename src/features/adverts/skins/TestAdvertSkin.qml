import QtQuick
import Caldmere

// The desktop stand-in's advert: a dark screen over the whole game, the network's name on a test
// stripe, a ring that counts the seconds down, and a close button in the corner that turns green
// once the advert has run its time.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    readonly property int seconds: host ? host.secondsLeft : 0
    readonly property bool done: seconds <= 0
    implicitWidth: host ? host.screenWidth : 860
    implicitHeight: host ? host.screenHeight : 700

    Rectangle {
        objectName: "testAdvertBackground"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelTop }
            GradientStop { position: 1.0; color: Theme.ink }
        }
    }

    Box {
        objectName: "testAdvertStripe"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.12
        width: Math.min(parent.width - 80, 620); height: 46
        radius: height / 2
        color: "#7A2A10"
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FF8A4C" }
                GradientStop { position: 1.0; color: "#F65122" }
            }
        }
        OutlinedLabel {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            fit: true
            fontSize: 22
            outlineWidth: 2
            outlineColor: "#7A2A10"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("adverts", "test_advert_stripe")
        }
    }

    OutlinedLabel {
        objectName: "testAdvertNetworkLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.12 + 64
        width: parent.width - 80; height: 56
        fit: true
        fontSize: 44
        outlineWidth: 3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host ? skin.host.networkName : ""
    }

    OutlinedLabel {
        objectName: "testAdvertKindLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.12 + 124
        width: parent.width - 80; height: 34
        fit: true
        fontSize: 24
        outlineWidth: 2
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.host && skin.host.video ? qsTranslate("adverts", "test_advert_video")
                                           : qsTranslate("adverts", "test_advert_interstitial")
    }

    // The countdown: a gold ring around the seconds left.
    Box {
        objectName: "testAdvertCountdown"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: parent.height * 0.12
        width: 150; height: 150
        radius: width / 2
        color: Theme.ink
        border.color: skin.done ? Theme.goGreen : Theme.gold
        border.width: 8
        OutlinedLabel {
            anchors.fill: parent
            anchors.margins: 24
            fit: true
            fontSize: 64
            outlineWidth: 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: skin.done ? qsTranslate("adverts", "test_advert_done") : skin.seconds
        }
    }

    OutlinedLabel {
        objectName: "testAdvertHint"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        width: parent.width - 80; height: 30
        fit: true
        fontSize: 20
        outlineWidth: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: skin.done ? qsTranslate("adverts", "test_advert_close_now")
                        : qsTranslate("adverts", "test_advert_close_early")
    }

    MouseArea {
        id: closeButton
        objectName: "testAdvertCloseButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 18
        width: 56; height: 56
        onClicked: skin.host.closeClick()
        GlossButton {
            anchors.fill: parent
            radius: width / 2
            color: skin.done ? Theme.goGreen : "#8D96A8"
            pressed: closeButton.pressed
        }
        OutlinedLabel {
            anchors.fill: parent
            anchors.margins: 12
            anchors.bottomMargin: closeButton.pressed ? 10 : 16
            fit: true
            fontSize: 30
            outlineWidth: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "\u2715"
        }
    }
}
