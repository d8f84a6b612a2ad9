import QtQuick
import Caldmere

// The developer card panel: power-up counts and currencies on the left and right, the test
// buttons beneath, and the form of one card square with its cell view. A tool for developers; its
// captions are plain developer's words rather than the players' texts.
Item {
    id: skin
    property var hostComponent
    readonly property var host: hostComponent
    implicitWidth: 420
    implicitHeight: 486

    Panel { anchors.fill: parent }

    Column {
        objectName: "mockGroup"
        x: 12; y: 12
        spacing: 2
        Repeater {
            model: [["stepperSingleDaub", "Single daub"], ["stepperDoubleDaub", "Double daub"],
                    ["stepperInstantWin", "Instant win"], ["stepperCoinSquare", "Coin square"],
                    ["stepperTreasureSquare", "Treasure"], ["stepperDoubleXP", "Double XP"],
                    ["stepperDoublePayout", "Double payout"]]
            MockStepper {
                objectName: modelData[0]
                caption: modelData[1]
                value: skin.host ? skin.host.steppers[modelData[0]] : 0
                onStep: (delta) => skin.host.stepBy(modelData[0], delta)
            }
        }
        Row {
            spacing: 6
            MockButton { objectName: "updateClient"; width: 92; height: 30; color: Theme.blue; label: "Update"; onUiClick: skin.host.onPowerupUpdate() }
            MockButton { width: 92; height: 30; label: "Clear"; onUiClick: skin.host.onPowerupClear() }
        }
    }
    Column {
        x: 218; y: 12
        spacing: 2
        Repeater {
            model: [["stepperCoins", "Coins"], ["stepperTokens", "Tokens"], ["stepperKeys", "Keys"], ["stepperXP", "XP"]]
            MockStepper {
                objectName: modelData[0]
                caption: modelData[1]
                value: skin.host ? skin.host.steppers[modelData[0]] : 0
                onStep: (delta) => skin.host.stepBy(modelData[0], delta * 100)
            }
        }
        Row {
            spacing: 6
            MockButton { width: 92; height: 30; color: Theme.blue; label: "Apply"; onUiClick: skin.host.onCurrencyUpdate() }
            MockButton { width: 92; height: 30; label: "Clear"; onUiClick: skin.host.onCurrencyClear() }
        }
        MockButton {
            objectName: "powerBox"
            width: 190; height: 30
            label: skin.host ? "Power-up " + skin.host.powerBox[skin.host.powerBoxIndex] : ""
            onUiClick: skin.host.nextPowerBox()
        }
    }

    Grid {
        x: 12; y: 272
        columns: 4
        spacing: 3
        MockButton { width: 96; height: 28; label: "Reset card"; onUiClick: skin.host.onResetClick() }
        MockButton { width: 96; height: 28; label: "Fake result"; onUiClick: skin.host.onClick() }
        MockButton { width: 96; height: 28; label: "Achievement"; onUiClick: skin.host.onAchievementButton() }
        MockButton { width: 96; height: 28; label: "Welcome"; onUiClick: skin.host.onWelcomeDialogButton() }
        MockButton { width: 96; height: 28; label: "Error"; onUiClick: skin.host.onThrowExceptionButton() }
        MockButton { width: 96; height: 28; label: "Friends"; onUiClick: skin.host.onGetFriendsButton() }
        MockButton { width: 96; height: 28; label: "Mute AMQP"; onUiClick: skin.host.onAMQPMuting() }
        MockButton { objectName: "testButton"; width: 96; height: 28; label: "Open chests"; onUiClick: skin.host.onTestButton() }
        MockButton { objectName: "validButton"; width: 96; height: 28; label: "Call all"; onUiClick: skin.host.onCallAllClick() }
        MockButton { width: 96; height: 28; label: "Postcard"; onUiClick: skin.host.onShowPostcardButtonClick() }
        MockButton { width: 96; height: 28; label: "Start"; onUiClick: skin.host.onStart() }
    }

    // The form of one square.
    MockCardItemGroup {
        id: form
        x: 12; y: 368
        width: 396; height: 106
        CardSquares { id: formFace; x: 0; y: 13; width: 80; height: 80 }
        CardNumberItemRenderer { objectName: "itemRenderer"; x: 0; y: 13; faces: formFace }
        Column {
            x: 90
            spacing: 2
            MockStepper { objectName: "numberNumericStepper"; caption: "Number"; value: form.number; onStep: (delta) => form.stepBy("number", delta) }
            MockStepper { objectName: "xpNumericStepper"; caption: "XP"; value: form.xp; onStep: (delta) => form.stepBy("xp", delta * 5) }
            MockStepper { objectName: "coinsNumericStepper"; caption: "Coins"; value: form.coins; onStep: (delta) => form.stepBy("coins", delta * 10) }
        }
        Grid {
            x: 288
            columns: 1
            spacing: 2
            MockButton { objectName: "daubedBox"; width: 108; height: 19; fontSize: 11; label: form.daubed ? "Daubed ✓" : "Daubed"; onUiClick: form.daubed = !form.daubed }
            MockButton { objectName: "validBox"; width: 108; height: 19; fontSize: 11; label: form.valid ? "Valid ✓" : "Valid"; onUiClick: form.valid = !form.valid }
            MockButton { objectName: "powerBox"; width: 108; height: 19; fontSize: 11; label: "Kind " + form.kind; onUiClick: form.nextKind() }
            MockButton { objectName: "syncButton"; width: 108; height: 19; fontSize: 11; color: Theme.blue; label: "Sync"; onUiClick: form.syncButton() }
            MockButton { objectName: "resetButton"; width: 108; height: 19; fontSize: 11; label: "Reset"; onUiClick: form.resetButton() }
        }
    }
}
