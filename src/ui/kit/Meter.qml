import QtQuick
import Caldmere

// A horizontal meter bound to a fraction from 0 to 1: a dark track and a glossy fill.
Box {
    id: meter
    property real value: 0
    property color fill: Theme.gold
    implicitWidth: 200
    implicitHeight: 20
    radius: height / 2
    color: Theme.ink
    border.color: Theme.panelEdge
    border.width: 2
    Box {
        x: 2; y: 2
        height: parent.height - 4
        width: Math.max(height, (parent.width - 4) * Math.max(0, Math.min(1, meter.value)))
        visible: meter.value > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(meter.fill, 1.35) }
            GradientStop { position: 0.6; color: meter.fill }
            GradientStop { position: 1.0; color: Qt.darker(meter.fill, 1.25) }
        }
    }
}
