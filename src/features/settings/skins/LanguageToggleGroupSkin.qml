import QtQuick
import Caldmere

// The language row: one round choice per language, each named in its own language.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 540
    implicitHeight: 44

    Row {
        anchors.centerIn: parent
        spacing: 4
        SettingsToggleButtonComponent {
            objectName: "englishToggle"
            width: 104; height: 44
            linkageName: "BLanguageToggle"
            value: "en_US"
            text: qsTranslate("settings", "language_english")
        }
        SettingsToggleButtonComponent {
            objectName: "frenchToggle"
            width: 104; height: 44
            linkageName: "BLanguageToggle"
            value: "fr_FR"
            text: qsTranslate("settings", "language_french")
        }
        SettingsToggleButtonComponent {
            objectName: "portugueseToggle"
            width: 112; height: 44
            linkageName: "BLanguageToggle"
            value: "pt_BR"
            text: qsTranslate("settings", "language_portuguese")
        }
        SettingsToggleButtonComponent {
            objectName: "russianToggle"
            width: 104; height: 44
            linkageName: "BLanguageToggle"
            value: "ru_RU"
            text: qsTranslate("settings", "language_russian")
        }
        SettingsToggleButtonComponent {
            objectName: "spanishToggle"
            width: 104; height: 44
            linkageName: "BLanguageToggle"
            value: "es_ES"
            text: qsTranslate("settings", "language_spanish")
        }
    }
}
