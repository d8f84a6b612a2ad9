import QtQuick
import Caldmere

// The loading screen: the game's evening sky over the whole stage and the loading clip, drawn for
// 860 x 700 and placed by the preloader. The bar shows the preloader's frame, 1 to 100.
Item {
    id: skin
    property var hostComponent
    anchors.fill: parent

    EveningSky {
        objectName: "background"
        anchors.fill: parent
        phone: skin.hostComponent ? skin.hostComponent.isPhone : false
    }

    Item {
        objectName: "loaderClip"
        width: 860
        height: 700

        // The emblem: a golden burst behind a bingo ball.
        Burst {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 300
            height: 300
        }
        Box {
            id: ball
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            width: 200
            height: 200
            radius: 100
            border.color: Qt.darker(Theme.blue, 1.6)
            border.width: 6
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(Theme.blue, 1.5) }
                GradientStop { position: 0.55; color: Theme.blue }
                GradientStop { position: 1.0; color: Qt.darker(Theme.blue, 1.5) }
            }
            Box {
                anchors.centerIn: parent
                width: 120
                height: 120
                radius: 60
                color: Theme.cardCream
                border.color: Theme.ink
                border.width: 3
            }
            DropShadowLabel {
                anchors.centerIn: parent
                width: 110
                height: 90
                fontFamily: "MikadoBlack"
                fontSize: 64
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "75"
            }
        }
        OutlinedLabel {
            objectName: "titleLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 400
            width: 700
            height: 80
            fontSize: 56
            fit: true
            // The game's name, written alike in every language, in the logo's face.
            fontFamily: "MikadoUltra"
            ownFace: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("startup", "loading_title")
        }
        Meter {
            objectName: "loaderbar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 510
            width: 560
            height: 36
            fill: Theme.goGreen
            value: skin.hostComponent ? (skin.hostComponent.barFrame - 1) / 99 : 0
        }
        OutlinedLabel {
            objectName: "captionLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
            width: 560
            height: 44
            fontSize: 28
            fit: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("startup", "loading_caption")
        }
    }
}
