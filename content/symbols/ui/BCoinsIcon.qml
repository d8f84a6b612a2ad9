import QtQuick

// A coin beside the converter's count.
StoreCoinArt { width: 40; height: 40 }
