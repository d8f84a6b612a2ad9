import QtQuick

// A token beside the converter's count.
StoreTokenArt { width: 56; height: 36 }
