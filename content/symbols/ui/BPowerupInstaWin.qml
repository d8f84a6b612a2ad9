import QtQuick
import Caldmere

// The badge of power-up kind 1012.
PowerupBadge { width: 52; height: 52; kind: 1012 }
