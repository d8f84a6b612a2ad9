import QtQuick
import Caldmere

// The symbol of the power-up on a square, on the frame the square shows: the daub stamp for the
// single and double daub, the lightning of the instant win, the chest and the coin.
Item {
    id: holder
    property int kind: -1
    property int frame: 0
    readonly property string symbol: kind === 1010 || kind === 1011 ? "BPowerupDaubAnimation"
                                   : kind === 1012 ? "BPowerupInstaWinAnimation"
                                   : kind === 1014 ? "SafeDropInAnimation"
                                   : kind === 1013 ? "coinDropInAnimation" : ""
    SymbolVisualElement {
        objectName: holder.kind === 1010 ? "BPowerupSingleDaub" : holder.kind === 1011 ? "BPowerupDoubleDaub"
                  : holder.kind === 1012 ? "BPowerupInstaWin" : holder.kind === 1014 ? "BPowerupChest"
                  : "BPowerupCoins"
        anchors.fill: parent
        visible: holder.symbol !== ""
        linkageName: holder.symbol
        frame: holder.frame > 0 ? holder.frame : 1
    }
}
