#include "ui/gpu/GpuLayer.h"

#include "assets/GpuReference.h"

namespace caldmere {

GpuLayer::GpuLayer(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(QStringLiteral("gpuLayer"));
    GpuReference::setRenderer(this);
}

GpuLayer::~GpuLayer() {
    if (GpuReference::renderer() == this) GpuReference::setRenderer(nullptr);
}

// The holder of the one renderer says whether GPU-drawn screens were started.
GpuLayer* GpuLayer::current() { return qobject_cast<GpuLayer*>(GpuReference::renderer()); }

void GpuLayer::setTouchable(bool touchable) {
    if (touchable == touchable_) return;
    touchable_ = touchable;
    // Refusing touches reaches every screen below the root.
    setEnabled(touchable);
    Q_EMIT touchableChanged();
}

}  // namespace caldmere
