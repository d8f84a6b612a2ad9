import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

ResizableAbstractPopupSkin {
    implicitWidth: 300
    implicitHeight: 200
    closeButtonY: 10
    Rectangle { objectName: "body"; anchors.fill: parent; color: "#1D3F94" }
}
