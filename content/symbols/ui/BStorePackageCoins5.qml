import QtQuick

// The coin package at position 5 of the store's list: position 0 is the largest.
StorePile { kind: "coins"; pieces: 1 }
