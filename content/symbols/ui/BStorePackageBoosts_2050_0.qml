import QtQuick

// The daub-alert package at position 0 of its list.
StoreBoostArt { effect: 2050; level: 1 }
