import QtQuick

// The key package at position 2 of the store's list: position 0 is the largest.
StorePile { kind: "keys"; pieces: 3 }
