import QtQuick

// A skin file for the registry test: only its name matters.
Item {
    property var hostComponent
}
