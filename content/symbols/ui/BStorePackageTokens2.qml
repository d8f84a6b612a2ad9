import QtQuick

// The token package at position 2 of the store's list: position 0 is the largest.
StorePile { kind: "tokens"; pieces: 4 }
