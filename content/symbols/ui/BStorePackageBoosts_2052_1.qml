import QtQuick

// The auto-bingo package at position 1 of its list.
StoreBoostArt { effect: 2052; level: 2 }
