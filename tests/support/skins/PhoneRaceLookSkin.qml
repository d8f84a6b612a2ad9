import QtQuick

// A skin of the look-up tests, known by its name.
Item {
    property var hostComponent
    objectName: "PhoneRaceLookSkin"
}
