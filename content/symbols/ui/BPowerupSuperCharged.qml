import QtQuick
import Caldmere

// The badge of power-up kind 1018.
PowerupBadge { width: 52; height: 52; kind: 1018 }
