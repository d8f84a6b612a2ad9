import QtQuick
import Caldmere
import "qrc:/ui/popups/skins"

AbstractPopupSkin {
    implicitWidth: 300
    implicitHeight: 200
    autoDisplayClose: false
}
