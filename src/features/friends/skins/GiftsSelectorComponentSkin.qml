import QtQuick
import Caldmere

// The three gifts side by side: tokens, keys and power-ups, each with its amount; the chosen one
// lit in gold and no longer a button.
Item {
    id: view
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 360; implicitHeight: 112

    Row {
        spacing: 12
        Repeater {
            model: [
                { type: "tokens", name: "tokensGift", caption: qsTranslate("friends", "gift_tokens") },
                { type: "keys", name: "keysGift", caption: qsTranslate("friends", "gift_keys") },
                { type: "powerUps", name: "powerUpsGift", caption: qsTranslate("friends", "gift_powerups") }
            ]
            Item {
                id: tile
                objectName: modelData.name
                readonly property int frame: view.host && view.host.selectedType === modelData.type ? 2 : 1
                width: 112; height: 112
                Box {
                    anchors.fill: parent
                    radius: 14
                    color: tile.frame === 2 ? "#8A5A00" : Theme.ink
                    Box {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 11
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: tile.frame === 2 ? "#FFE07A" : "#7FB4FF" }
                            GradientStop { position: 1.0; color: tile.frame === 2 ? Theme.gold : Theme.blue }
                        }
                    }
                }
                // The picture of each kind.
                Item {
                    x: 31; y: 10
                    width: 50; height: 44
                    Box {
                        visible: modelData.type === "tokens"
                        anchors.centerIn: parent
                        width: 48; height: 30; radius: 5
                        color: "#B0142C"
                        Box {
                            anchors.fill: parent; anchors.margins: 3; radius: 3
                            gradient: Gradient {
                                GradientStop { position: 0.0; color: "#FF6A7E" }
                                GradientStop { position: 1.0; color: "#F32948" }
                            }
                        }
                        Box { x: -5; anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: tile.frame === 2 ? "#F5C53A" : "#5A9BF5" }
                        Box { x: parent.width - 5; anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: tile.frame === 2 ? "#F5C53A" : "#5A9BF5" }
                    }
                    Image {
                        visible: modelData.type === "keys"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/features/lobby/skins/key.svg"
                    }
                    Image {
                        visible: modelData.type === "powerUps"
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/features/lobby/skins/bolt.svg"
                    }
                }
                OutlinedLabel {
                    x: 4; y: 56
                    width: parent.width - 8; height: 28
                    fit: true
                    fontFamily: Theme.heavy
                    fontSize: 24
                    outlineWidth: 4
                    color: Theme.white
                    outlineColor: Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: view.host ? (modelData.type === "tokens" ? view.host.tokensAmount
                                      : modelData.type === "keys" ? view.host.keysAmount : view.host.powerUpsAmount) : 0
                }
                DropShadowLabel {
                    x: 4; y: 84
                    width: parent.width - 8; height: 22
                    fit: true
                    fontFamily: Theme.extraBold
                    fontSize: 15
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.caption
                }
                UIButton {
                    objectName: modelData.name + "Button"
                    anchors.fill: parent
                    visible: tile.frame === 1
                    onUiClick: view.host.onClickHandler(modelData.type)
                }
            }
        }
    }
}
