import QtQuick
import Caldmere

// The settings: the three sound switches on the left, the logout on a device at the right, the
// languages in their band below and OK at the foot. The about state shows the credits instead. A
// phone's popup is wider, for a language row whose choices take a finger.
Item {
    id: skin
    property var hostComponent
    readonly property bool phone: hostComponent ? hostComponent.isPhone : false
    implicitWidth: phone ? 740 : 600
    implicitHeight: 375
    readonly property Item closeButton: close

    SymbolVisualElement {
        id: background
        objectName: "BSettingsBG"
        anchors.fill: parent
        linkageName: "BSettingsBG"
    }
    SymbolVisualElement {
        id: languageBand
        objectName: "languageBand"
        x: 20; y: 202
        width: parent.width - 40; height: 100
        linkageName: "BSettingsLanguageBand"
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: 300
        text: qsTranslate("settings", "settings_title")
    }

    // The switches reach to the logout's side, so that each language names all three at one size.
    readonly property real switchWidth: phone ? 400 : 300
    Column {
        id: sounds
        x: skin.phone ? 44 : 36; y: 46
        spacing: 10
        SettingsToggleButtonComponent {
            objectName: "musicToggle"
            width: skin.switchWidth; height: 44
            linkageName: "BSettingsToggle"
            text: qsTranslate("settings", "settings_music")
        }
        SettingsToggleButtonComponent {
            objectName: "effectsToggle"
            width: skin.switchWidth; height: 44
            linkageName: "BSettingsToggle"
            text: qsTranslate("settings", "settings_effects")
        }
        SettingsToggleButtonComponent {
            objectName: "voiceToggle"
            width: skin.switchWidth; height: 44
            linkageName: "BSettingsToggle"
            text: qsTranslate("settings", "settings_voice")
        }
    }
    SettingsToggleButtonComponent {
        id: logout
        objectName: "logoutButton"
        // Room for the longer languages' word at the switches' size.
        x: parent.width - 250; y: 100
        width: 216; height: 48
        visible: skin.hostComponent ? skin.hostComponent.showLogoutToggle : false
        linkageName: "BLogoutToggle"
        text: qsTranslate("settings", "settings_logout")
    }

    BLabel {
        id: languageLabel
        objectName: "languageLabel"
        x: 40; y: 206
        width: parent.width - 80; height: 26
        fit: true
        fontFamily: "extraBold"
        fontSize: 18
        color: "#BFD2FF"
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("settings", "settings_language")
    }
    LanguageToggleGroupComponent {
        id: languages
        objectName: "languageToggleGroupComponent"
        // Each language named under its choice, clear of OK below.
        x: (parent.width - width) / 2; y: skin.phone ? 230 : 234
        width: skin.phone ? 700 : 540; height: skin.phone ? 66 : 58
    }

    HtmlLabel {
        id: credits
        objectName: "aboutLabel"
        visible: false
        x: 40; y: 40
        width: parent.width - 80; height: 250
        fontSize: 16
        color: Theme.white
        text: skin.hostComponent ? skin.hostComponent.aboutText : ""
    }

    LabelButton {
        objectName: "okButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 18
        width: 170; height: 48
        buttonStyle: "primary"
        fontSize: 22
        label: qsTranslate("settings", "settings_ok")
        onUiClick: skin.hostComponent.okClick()
    }
    ClosePopupButton {
        id: close
        objectName: "closeButton"
        x: parent.width - width + 8; y: -8
        width: 44; height: 44
        // Shown once the ground has been drawn, so that it never floats on nothing.
        visible: background.hasLoaded
    }

    states: [
        State { name: "settings" },
        State {
            name: "about"
            PropertyChanges { target: sounds; visible: false }
            PropertyChanges { target: logout; visible: false }
            PropertyChanges { target: languageLabel; visible: false }
            PropertyChanges { target: languages; visible: false }
            PropertyChanges { target: languageBand; visible: false }
            PropertyChanges { target: credits; visible: true }
        }
    ]
}
