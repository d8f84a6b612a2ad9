import QtQuick

// The plain skin of a view whose own skin is missing: it holds nothing and stays hidden.
Item {
    property var hostComponent
}
