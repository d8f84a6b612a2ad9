import QtQuick
import Caldmere

// An achievement's award picture: 1 tokens owned, 2 tokens not owned, 3 coins owned, 4 coins not
// owned. The pictures not owned are greyed.
Clip {
    id: icon
    width: 58; height: 58
    totalFrames: 4
    readonly property bool tokens: currentFrame <= 2
    readonly property bool owned: currentFrame === 1 || currentFrame === 3
    SymbolVisualElement {
        anchors.fill: parent
        linkageName: icon.tokens ? "BTokensIcon" : "BCoinsIcon"
        opacity: icon.owned ? 1 : 0.45
    }
}
