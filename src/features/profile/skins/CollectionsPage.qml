import QtQuick
import Caldmere

// A collections tab: in "list" the city list; in "postcard" the city's postcard with its progress,
// the owned count "of" the total, the completeness text, the completion bonus where there is one,
// and the way back to the list.
Item {
    id: page
    property var host
    property alias citiesList: listPlace.data
    readonly property bool onPostcard: host ? host.skinState === "postcard" : false
    implicitWidth: 772; implicitHeight: 480

    Item {
        id: listPlace
        objectName: "listPage"
        visible: !page.onPostcard
        x: 16; y: 40
        width: 740; height: 330
    }
    Item {
        objectName: "postcardPage"
        visible: page.onPostcard
        anchors.fill: parent
        PostcardComponent {
            objectName: "postcardComponent"
            x: 8; y: 6
            width: 584; height: 414
        }
        Panel {
            x: 604; y: 6
            width: 160; height: 414
            radius: 12
            OutlinedLabel {
                objectName: "collectionCountMissingLabel"
                x: 0; y: 18
                width: 160; height: 52
                fit: true
                fontSize: 44
                outlineWidth: 3
                color: Theme.gold
                horizontalAlignment: Text.AlignHCenter
                text: page.host ? page.host.collectionCountMissingMsg : ""
            }
            OutlinedLabel {
                objectName: "collectionCountLabel"
                x: 0; y: 72
                width: 160; height: 28
                fit: true
                fontSize: 20
                outlineWidth: 2
                horizontalAlignment: Text.AlignHCenter
                text: page.host ? page.host.collectionCountMsg : ""
            }
            UIProgressBar {
                objectName: "progressBar"
                x: 14; y: 112
                width: 132; height: 18
            }
            OutlinedLabel {
                objectName: "completenessLabel"
                x: 8; y: 140
                width: 144; height: page.host && page.host.isPhone ? 90 : 80
                fit: true
                wordWrap: true
                minimumFontSize: page.host && page.host.isPhone ? 16 : 8
                fontSize: 17
                outlineWidth: 1.5
                horizontalAlignment: Text.AlignHCenter
                text: page.host ? page.host.completenessMsg : ""
            }
            Item {
                objectName: "bonusGroup"
                visible: page.host ? page.host.completionBonus > 0 : false
                x: 8; y: 230
                width: 144; height: 96
                OutlinedLabel {
                    width: parent.width; height: page.host && page.host.isPhone ? 58 : 40
                    fit: true
                    wordWrap: true
                    minimumFontSize: page.host && page.host.isPhone ? 15 : 8
                    fontSize: page.host && page.host.isPhone ? 16 : 14
                    outlineWidth: 1.5
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("profile", "collections_completion_bonus")
                }
                Pill {
                    x: 22; y: page.host && page.host.isPhone ? 60 : 46
                    width: 100; height: 34
                    text: page.host ? "+" + page.host.completionBonus : ""
                }
            }
            LabelButton {
                objectName: "backButton"
                x: 14; y: page.host && page.host.isPhone ? 346 : 350
                width: 132; height: page.host && page.host.isPhone ? 50 : 46
                buttonStyle: "secondary"
                fontSize: 18
                label: qsTranslate("profile", "collections_back")
                onUiClick: page.host.backToList()
            }
        }
    }
}
