import QtQuick

// The power-up package at position 3 of the store's list: position 0 is the largest.
StorePowerUpsArt { pieces: 2 }
