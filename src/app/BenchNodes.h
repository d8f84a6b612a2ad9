#pragma once
// The bench's count of the window's scene graph: every node the renderer walks each frame, by type,
// those below a shut opacity, and each item's own nodes by its class and by the view it stands in
// (items/nodes/drawing nodes/nodes of hidden items). Asked outside the measured frames.

#include <QRegion>
#include <QString>

class QQuickWindow;

namespace caldmere {

QString describeNodes(QQuickWindow* window);
// What the software renderer drew again of the window in its last frame, in the window's pixels;
// empty on another backend.
QRegion drawnInLastFrame(QQuickWindow* window);

}  // namespace caldmere
