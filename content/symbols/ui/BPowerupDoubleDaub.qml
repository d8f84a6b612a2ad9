import QtQuick
import Caldmere

// The badge of power-up kind 1011.
PowerupBadge { width: 52; height: 52; kind: 1011 }
