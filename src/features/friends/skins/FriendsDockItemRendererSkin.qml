import QtQuick
import Caldmere

// One tile of the friends dock: the friend's face with the level below and the online light, the
// player's own tile in gold, a friend to invite with a plus, and the empty invite slot.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 76; implicitHeight: 92

    Item {
        id: background
        objectName: "backgroundVisualElement"
        anchors.fill: parent
        readonly property int frame: view.host ? view.host.backgroundFrame : 1
        Box {
            anchors.fill: parent
            radius: 12
            color: background.frame === 3 ? "#8A5A00" : Theme.ink
        }
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: 10
            opacity: background.frame === 2 ? 0.55 : 1
            gradient: Gradient {
                GradientStop { position: 0.0; color: background.frame === 3 ? "#FFE07A" : "#7FB4FF" }
                GradientStop { position: 1.0; color: background.frame === 3 ? Theme.gold : Theme.blue }
            }
        }
        // The gloss band.
        Box {
            x: 6; y: 4
            width: parent.width - 12; height: 14
            radius: 7
            color: "#FFFFFF"
            opacity: 0.25
        }
    }
    // The face, or a smiling stand-in until a picture comes.
    Box {
        x: (parent.width - 55) / 2; y: 7
        width: 55; height: 55
        radius: 5
        color: "#DCE8FF"
        visible: view.host ? view.host.backgroundFrame !== 2 : false
        Text {
            anchors.centerIn: parent
            text: "\uD83D\uDE42"
            font.family: "Noto Color Emoji"
            font.pixelSize: 34
            visible: !picture.visible
        }
        BitmapLoaderVisualElement {
            id: picture
            objectName: "friendPicture"
            anchors.fill: parent
            ellipseWidth: 10; ellipseHeight: 10
            visible: view.host ? view.host.pictureUrl !== "" : false
            url: view.host ? view.host.pictureUrl : ""
        }
    }
    Item {
        objectName: "levelGroup"
        x: 4; y: parent.height - 27
        width: parent.width - 8; height: 22
        visible: view.host ? view.host.levelVisible : false
        OutlinedLabel {
            anchors.fill: parent
            fit: true
            fontFamily: Theme.heavy
            fontSize: 15
            outlineWidth: 3
            color: Theme.white
            outlineColor: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("friends", "dock_level").arg(view.host ? view.host.level : 0)
        }
    }
    // Green online, grey offline.
    Box {
        objectName: "onlineStatus"
        x: parent.width - 20; y: 3
        width: 16; height: 16; radius: 8
        color: Theme.ink
        visible: view.host ? view.host.onlineVisible : false
        Box {
            anchors.fill: parent
            anchors.margins: 2
            radius: width / 2
            color: view.host && view.host.onlineFrame === 1 ? Theme.goGreen : "#9AA3B5"
        }
    }
    DropShadowLabel {
        objectName: "statusLabel"
        x: 2; y: parent.height - 27
        width: parent.width - 4; height: 22
        fit: true
        fontFamily: Theme.heavy
        fontSize: 15
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        visible: view.host ? view.host.captionVisible : false
        text: qsTranslate("friends", "dock_invite")
    }
    // The plus mark.
    Item {
        objectName: "plusLabel"
        x: parent.width - 26; y: 40
        width: 24; height: 24
        visible: view.host ? view.host.captionVisible : false
        Box { anchors.fill: parent; radius: 12; color: "#1D5A10" }
        Box { anchors.fill: parent; anchors.margins: 2; radius: 10; color: Theme.goGreen }
        Box { anchors.centerIn: parent; width: 12; height: 4; radius: 2; color: Theme.white }
        Box { anchors.centerIn: parent; width: 4; height: 12; radius: 2; color: Theme.white }
    }
    UIButton {
        objectName: "tileButton"
        anchors.fill: parent
        onUiClick: view.host.click()
    }
}
