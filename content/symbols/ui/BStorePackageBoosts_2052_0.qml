import QtQuick

// The auto-bingo package at position 0 of its list.
StoreBoostArt { effect: 2052; level: 1 }
