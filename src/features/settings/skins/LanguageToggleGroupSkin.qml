import QtQuick
import Caldmere

// The language row: one round choice per language, each named in its own language under it,
// where the row's whole width is the names' and they read at the size of the popup's switches. A
// phone's row is wider, and its choices taller, for a finger.
Item {
    id: skin
    property var hostComponent
    readonly property bool phone: hostComponent ? hostComponent.isPhone : false
    implicitWidth: phone ? 700 : 540
    implicitHeight: choiceHeight
    // The toggle (drawn 44 high on a phone) and a line of its name under it.
    readonly property real choiceHeight: phone ? 66 : 58

    // Each choice is as wide as its name needs, the row's room shared out by need, and the five
    // names take one size, the largest at which each fits its share: none is drawn smaller than
    // the others.
    readonly property real nameRoom: width - 4 * row.spacing
    readonly property real needs: english.implicitWidth + french.implicitWidth + portuguese.implicitWidth
                                  + russian.implicitWidth + spanish.implicitWidth
    function choiceWidth(name) { return Math.floor(nameRoom * name.implicitWidth / Math.max(1, needs)) }
    function fits(name) { return (choiceWidth(name) - 4) / Math.max(1, name.implicitWidth) }
    readonly property int nameSize: Math.max(10, Math.min(20, Math.floor(20 * Math.min(fits(english), fits(french),
                                                                                    fits(portuguese), fits(russian),
                                                                                    fits(spanish))) - 1))
    // The names as the choices draw them, at the size they ask for, measured and not shown.
    component Measure: OutlinedLabel {
        visible: false
        fontFamily: "heavy"
        fontSize: 20
        outlineWidth: 2
    }
    Measure { id: english; text: qsTranslate("settings", "language_english") }
    Measure { id: french; text: qsTranslate("settings", "language_french") }
    Measure { id: portuguese; text: qsTranslate("settings", "language_portuguese") }
    Measure { id: russian; text: qsTranslate("settings", "language_russian") }
    Measure { id: spanish; text: qsTranslate("settings", "language_spanish") }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        SettingsToggleButtonComponent {
            objectName: "englishToggle"
            width: skin.choiceWidth(english); height: skin.choiceHeight
            textSize: skin.nameSize
            linkageName: "BLanguageToggle"
            value: "en_US"
            text: qsTranslate("settings", "language_english")
        }
        SettingsToggleButtonComponent {
            objectName: "frenchToggle"
            width: skin.choiceWidth(french); height: skin.choiceHeight
            textSize: skin.nameSize
            linkageName: "BLanguageToggle"
            value: "fr_FR"
            text: qsTranslate("settings", "language_french")
        }
        SettingsToggleButtonComponent {
            objectName: "portugueseToggle"
            width: skin.choiceWidth(portuguese); height: skin.choiceHeight
            textSize: skin.nameSize
            linkageName: "BLanguageToggle"
            value: "pt_BR"
            text: qsTranslate("settings", "language_portuguese")
        }
        SettingsToggleButtonComponent {
            objectName: "russianToggle"
            width: skin.choiceWidth(russian); height: skin.choiceHeight
            textSize: skin.nameSize
            linkageName: "BLanguageToggle"
            value: "ru_RU"
            text: qsTranslate("settings", "language_russian")
        }
        SettingsToggleButtonComponent {
            objectName: "spanishToggle"
            width: skin.choiceWidth(spanish); height: skin.choiceHeight
            textSize: skin.nameSize
            linkageName: "BLanguageToggle"
            value: "es_ES"
            text: qsTranslate("settings", "language_spanish")
        }
    }
}
