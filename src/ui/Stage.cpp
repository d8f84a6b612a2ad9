/*
 * Scales the stage to the window by the tighter side and lengthens the other, so the window is
 * filled without distortion.
 */
#include "ui/Stage.h"

#include "core/config/BuildConstants.h"

namespace caldmere {

Stage::Stage(QQuickItem* parent) : Component(parent) { setObjectName(QStringLiteral("stage")); }

bool Stage::gpuDisplayEnabled() const { return BuildSwitches::current().features.gpuDisplayEnabled; }

void Stage::fit(const QSizeF& window, const QSize& design) {
    if (window.isEmpty() || design.isEmpty()) return;
    // A 1600x900 window and a 1000x750 design give min(1.6, 1.2) = 1.2, so the stage becomes about
    // 1333x750 units.
    const double scale = std::min(window.width() / design.width(), window.height() / design.height());
    // Scaling about the default centre would move the stage off the window's corner.
    setTransformOrigin(TopLeft);
    setScale(scale);
    setSize(QSizeF(window.width() / scale, window.height() / scale));
}

}  // namespace caldmere
