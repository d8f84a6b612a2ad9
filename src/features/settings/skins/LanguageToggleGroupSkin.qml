import QtQuick
import Caldmere

// The language row: one round choice per language, each named in its own language. A phone's row
// is wider, so that each name keeps a readable size beside its larger choice.
Item {
    id: skin
    property var hostComponent
    readonly property bool phone: hostComponent ? hostComponent.isPhone : false
    readonly property int choiceWidth: phone ? 136 : 104
    implicitWidth: phone ? 700 : 540
    implicitHeight: 44

    Row {
        anchors.centerIn: parent
        spacing: 4
        SettingsToggleButtonComponent {
            objectName: "englishToggle"
            width: skin.choiceWidth; height: 44
            linkageName: "BLanguageToggle"
            value: "en_US"
            text: qsTranslate("settings", "language_english")
        }
        SettingsToggleButtonComponent {
            objectName: "frenchToggle"
            width: skin.choiceWidth; height: 44
            linkageName: "BLanguageToggle"
            value: "fr_FR"
            text: qsTranslate("settings", "language_french")
        }
        SettingsToggleButtonComponent {
            objectName: "portugueseToggle"
            width: skin.choiceWidth + (skin.phone ? 0 : 8); height: 44
            linkageName: "BLanguageToggle"
            value: "pt_BR"
            text: qsTranslate("settings", "language_portuguese")
        }
        SettingsToggleButtonComponent {
            objectName: "russianToggle"
            width: skin.choiceWidth; height: 44
            linkageName: "BLanguageToggle"
            value: "ru_RU"
            text: qsTranslate("settings", "language_russian")
        }
        SettingsToggleButtonComponent {
            objectName: "spanishToggle"
            width: skin.choiceWidth; height: 44
            linkageName: "BLanguageToggle"
            value: "es_ES"
            text: qsTranslate("settings", "language_spanish")
        }
    }
}
