#include "ui/gpu/GpuLayer.h"

namespace caldmere {

namespace {
QPointer<GpuLayer>& currentLayer() {
    static QPointer<GpuLayer> layer;
    return layer;
}
}  // namespace

GpuLayer::GpuLayer(QQuickItem* parent) : QQuickItem(parent) {
    setObjectName(QStringLiteral("gpuLayer"));
    currentLayer() = this;
}

GpuLayer::~GpuLayer() {
    if (currentLayer() == this) currentLayer() = nullptr;
}

GpuLayer* GpuLayer::current() { return currentLayer(); }

void GpuLayer::setTouchable(bool touchable) {
    if (touchable == touchable_) return;
    touchable_ = touchable;
    // Refusing touches reaches every screen below the root.
    setEnabled(touchable);
    Q_EMIT touchableChanged();
}

}  // namespace caldmere
