import QtQuick

// The coin package at position 4 of the store's list: position 0 is the largest.
StorePile { kind: "coins"; pieces: 2 }
