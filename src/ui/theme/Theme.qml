pragma Singleton
import QtQuick

// The game's palette, type and measures: every skin and symbol takes its colours from here.
QtObject {
    readonly property color ink: "#00194C"
    readonly property color panelTop: "#1D3F94"
    readonly property color panelBottom: "#0C1F57"
    readonly property color panelEdge: "#6F9BF0"
    readonly property color gold: "#FFC629"
    readonly property color goGreen: "#4FC12E"
    readonly property color blue: "#3D8BF0"
    readonly property color cardCream: "#FFF8E3"
    readonly property color white: "#FFFFFF"
    // The five columns of a card, B I N G O.
    readonly property var columns: ["#3F9731", "#F32948", "#4A84D3", "#F65122", "#D03CCD"]

    // Font aliases: the families behind them are chosen once, by language.
    property bool cyrillic: false
    readonly property string heavy: cyrillic ? "Roboto" : "M PLUS 2"
    readonly property int heavyWeight: Font.Black
    readonly property string extraBold: cyrillic ? "Roboto" : "M PLUS 2"
    readonly property int extraBoldWeight: cyrillic ? Font.Black : Font.ExtraBold
    readonly property string bold: cyrillic ? "Roboto" : "M PLUS 2"
    readonly property int boldWeight: Font.Bold
    readonly property string led: "DSEG7 Classic"

    // How the language in use writes a number: the mark between groups of three digits and the one
    // before a fraction, set whenever the language changes.
    property string groupMark: ","
    property string decimalMark: "."
    // A whole amount as the player reads it: 1,250,000 in English, 1 250 000 in French.
    function amount(value) {
        const number = Number(value)
        if (!isFinite(number)) return ""
        const digits = Math.round(Math.abs(number)).toFixed(0)
        let text = ""
        for (let at = 0; at < digits.length; ++at) {
            if (at > 0 && (digits.length - at) % 3 === 0) text += groupMark
            text += digits[at]
        }
        return (number < 0 && digits !== "0" ? "-" : "") + text
    }

    // Shapes.
    readonly property int radius: 14
    readonly property int edge: 3
    readonly property int touchTarget: 40
}
