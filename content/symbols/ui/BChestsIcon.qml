import QtQuick
import Caldmere

// A small closed treasure chest for the award figures.
Clip {
    width: 58; height: 58
    totalFrames: 1
    ChestArt { anchors.centerIn: parent; width: 54; height: 46; lidOpen: 0 }
}
