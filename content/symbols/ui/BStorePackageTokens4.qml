import QtQuick

// The token package at position 4 of the store's list: position 0 is the largest.
StorePile { kind: "tokens"; pieces: 2 }
