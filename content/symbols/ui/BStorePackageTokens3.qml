import QtQuick

// The token package at position 3 of the store's list: position 0 is the largest.
StorePile { kind: "tokens"; pieces: 3 }
