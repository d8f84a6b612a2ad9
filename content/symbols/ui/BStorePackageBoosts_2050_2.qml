import QtQuick

// The daub-alert package at position 2 of its list.
StoreBoostArt { effect: 2050; level: 3 }
