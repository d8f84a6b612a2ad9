import QtQuick
import Caldmere

// The place of a partner's offer-wall button; this build offers no wall, so it stays empty.
Item {
    id: skin
    property var hostComponent
    implicitWidth: 120; implicitHeight: 40
    Item {
        objectName: "trialpayButtonSWF"
        anchors.fill: parent
    }
}
