import QtQuick

// The stand-alone converter holds nothing of its own.
Item {
    property var hostComponent
}
