import QtQuick

// The power-up package at position 2 of the store's list: position 0 is the largest.
StorePowerUpsArt { pieces: 3 }
