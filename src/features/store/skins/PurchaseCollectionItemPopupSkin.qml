import QtQuick
import Caldmere

// The collection item's purchase view holds nothing.
Item {
    property var hostComponent
}
