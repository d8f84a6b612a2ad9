import QtQuick

// The power-up package at position 4 of the store's list: position 0 is the largest.
StorePowerUpsArt { pieces: 1 }
