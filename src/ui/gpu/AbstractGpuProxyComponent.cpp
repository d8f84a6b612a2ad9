/*
 * Shares one foreground and one background navigator among the GPU-backed views and raises the
 * stage's frame rate while accelerating views have content up. Attaching a skin calls
 * addGpuDisplay, which enters the view in a shared list; detaching it, or destroying the view,
 * takes it out. The rate drops back when a removal leaves that list empty. The navigators are made
 * on demand under the root of the current GPU layer.
 */
#include "ui/gpu/AbstractGpuProxyComponent.h"

#include "core/util/LogUtil.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "ui/Skins.h"
#include "ui/gpu/GpuLayer.h"
#include "ui/gpu/ScreenNavigator.h"

namespace caldmere {
namespace {

// State common to all these views. The QPointers turn null when their object is destroyed, which
// is why the list is cleared of nulls before it is judged or returned.
struct Shared {
    QPointer<ScreenNavigator> screens;
    QPointer<ScreenNavigator> backgrounds;
    QList<QPointer<AbstractGpuProxyComponent>> accelerating;
};
Shared& shared() {
    static Shared instance;
    return instance;
}

}  // namespace

AbstractGpuProxyComponent::AbstractGpuProxyComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    // Without a mapped clock both clock_ and stage_ stay null, and the frame rate is never
    // touched.
    if (auto found = findMapped<Clock>()) clock_ = found;
}

// A view destroyed while its content holds the frame rate up lets go of it.
AbstractGpuProxyComponent::~AbstractGpuProxyComponent() {
    // The qualified call says what would happen anyway: the subclass part is already gone, so its
    // override cannot run here.
    if (shared().accelerating.contains(this)) AbstractGpuProxyComponent::removeGpuDisplay();
}

QUrl AbstractGpuProxyComponent::skinClass() const {
    const QUrl named = AbstractSkinnableComponent::skinClass();
    namedSkinFound_ = !named.isEmpty();
    return namedSkinFound_ ? named : Skins::find(QStringLiteral("EmptySkin"));
}

ScreenNavigator* AbstractGpuProxyComponent::screenNavigator() { return shared().screens; }
ScreenNavigator* AbstractGpuProxyComponent::backgroundScreenNavigator() { return shared().backgrounds; }
const QList<QPointer<AbstractGpuProxyComponent>>& AbstractGpuProxyComponent::frameRateAccelerationStack() {
    auto& list = shared().accelerating;
    list.removeAll(nullptr);
    return list;
}

ScreenNavigator* AbstractGpuProxyComponent::ensureScreenNavigator() {
    Shared& s = shared();
    // A navigator counts only while it sits under the current layer's root; after a change of
    // layer a new one is made.
    if (s.screens && s.screens->parentItem() == (GpuLayer::current() ? GpuLayer::current()->root() : nullptr))
        return s.screens;
    GpuLayer* layer = GpuLayer::current();
    if (!layer) return nullptr;
    s.screens = new ScreenNavigator(layer->root());
    s.screens->setObjectName(QStringLiteral("screenNavigator"));
    s.screens->setZ(1);  // above the backgrounds
    return s.screens;
}

ScreenNavigator* AbstractGpuProxyComponent::ensureBackgroundScreenNavigator(double maxWidth, double maxHeight) {
    Shared& s = shared();
    GpuLayer* layer = GpuLayer::current();
    if (s.backgrounds && layer && s.backgrounds->parentItem() == layer->root()) return s.backgrounds;
    if (!layer) return nullptr;
    auto* navigator = new ScreenNavigator(layer->root());
    navigator->setObjectName(QStringLiteral("backgroundScreenNavigator"));
    // The limits are applied only on creation. A later call with other values gets the existing
    // navigator unchanged.
    navigator->maxWidth = maxWidth;
    navigator->maxHeight = maxHeight;
    navigator->sizeToContent = true;
    // At the bottom of the root: index 0, beneath every other screen.
    const auto children = layer->root()->childItems();
    // An item cannot be stacked before itself, hence the check for the first child.
    if (!children.isEmpty() && children.first() != navigator) navigator->stackBefore(children.first());
    navigator->setZ(0);
    s.backgrounds = navigator;
    return navigator;
}

void AbstractGpuProxyComponent::setGpuVisible(bool visible) {
    if (visible == isVisible()) return;
    setVisible(visible);
    handleVisibilitySwitch(visible);
}

void AbstractGpuProxyComponent::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    // Must precede addGpuDisplay, which reads stage_ to set the rate.
    stage_ = clock_;
    if (QQuickItem* s = skin()) s->setVisible(namedSkinFound_);
    addGpuDisplay();
}

void AbstractGpuProxyComponent::skinDetached() {
    AbstractSkinnableComponent::skinDetached();
    removeGpuDisplay();
}

void AbstractGpuProxyComponent::addGpuDisplay() {
    auto& list = shared().accelerating;
    list.removeAll(nullptr);
    // A view already in the list is not entered twice, so one removal is enough to release it.
    if (!autoAccelerate || list.contains(this)) return;
    // With views A and B, A's entry sets 30 and B's finds 30 and changes nothing. When A goes, B
    // still holds the rate; when B goes, the list is empty and the rate returns to 24.
    list.append(this);
    if (stage_ && stage_->frameRate() != int(ACCELERATED_FRAME_RATE))
        setFrameRate(int(ACCELERATED_FRAME_RATE), "accelerating the frame rate");
}

void AbstractGpuProxyComponent::removeGpuDisplay() {
    auto& list = shared().accelerating;
    list.removeAll(this);
    list.removeAll(nullptr);
    if (list.isEmpty() && stage_) setFrameRate(STANDARD_FRAME_RATE, "back to the standard frame rate");
}

void AbstractGpuProxyComponent::setFrameRate(int rate, const char* note) {
    // Uses stage_ unchecked, so callers test it first.
    stage_->setFrameRate(rate);
    LogUtil::debug(QString::fromLatin1(note), {rate});
}

}  // namespace caldmere
