import QtQuick
import Caldmere

// The ball of the I column, as the strip of called numbers shows it.
Clip {
    width: 52; height: 52
    totalFrames: 1
    Ball { anchors.fill: parent; tone: Theme.columns[1] }
}
