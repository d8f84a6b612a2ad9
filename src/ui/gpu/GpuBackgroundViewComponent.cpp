/*
 * Turns a linkage name into the background on show. Setting a new name on stage runs
 * addGpuDisplay(), which asks the bitmap cache if it holds that name. The answer comes to
 * onCachedBitmapAvailable(), which waits while the application is inactive, then checks the answer
 * and has the navigator show a screen for it. An empty or uncached name makes no request.
 */
#include "ui/gpu/GpuBackgroundViewComponent.h"

#include "assets/cache/BitmapCacher.h"
#include "core/util/LogUtil.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "platform/Lifecycle.h"
#include "ui/gpu/BackgroundScreen.h"
#include "ui/gpu/ScreenNavigator.h"

namespace caldmere {

GpuBackgroundViewComponent::GpuBackgroundViewComponent(QQuickItem* parent) : AbstractGpuProxyComponent(parent) {
    autoAccelerate = false;
    if (auto found = findMapped<Lifecycle>()) lifecycle_ = found;
}

int GpuBackgroundViewComponent::baseWidth() {
    static const int width = isPhone() ? 800 : 860;
    return width;
}

int GpuBackgroundViewComponent::baseHeight() {
    static const int height = isPhone() ? 480 : 700;
    return height;
}

BitmapCacher* GpuBackgroundViewComponent::cacher() const { return BitmapCacher::instance(); }

void GpuBackgroundViewComponent::setLinkageName(const QString& name) {
    if (name == linkageName_) return;
    linkageName_ = name;
    Q_EMIT linkageNameChanged();
    if (onStage()) addGpuDisplay();
}

void GpuBackgroundViewComponent::skinAttached() {
    AbstractGpuProxyComponent::skinAttached();
    // The skin only ever hosts off-screen work.
    if (QQuickItem* s = skin()) s->setVisible(false);
}

void GpuBackgroundViewComponent::addGpuDisplay() {
    AbstractGpuProxyComponent::addGpuDisplay();
    if (linkageName_.isEmpty()) return;
    BitmapCacher* cache = cacher();
    if (!cache) return;
    if (cache->hasCachedFullScreenAsset(linkageName_)) {
        // The answer may come after the view has been destroyed, so the callback holds it weakly.
        QPointer<GpuBackgroundViewComponent> self(this);
        latestRequest_ = cache->requestFullScreenAsset(linkageName_, [self](const CachingRequestPtr& request) {
            if (self) self->onCachedBitmapAvailable(request);
        });
        return;
    }
    latestRequest_.reset();
    LogUtil::debug(QStringLiteral("no cached background for"), {linkageName_});
}

void GpuBackgroundViewComponent::onCachedBitmapAvailable(const CachingRequestPtr& request) {
    if (lifecycle_ && !lifecycle_->active()) {
        // No GPU image is made in the background: shown once the application is back.
        QObject::disconnect(deferred_);
        QPointer<GpuBackgroundViewComponent> self(this);
        // Only the newest answer waits, and it runs once. It goes through every check again, so a
        // name changed meanwhile drops it.
        deferred_ = connectGuarded(lifecycle_.get(), &Lifecycle::activated, this, [self, request] {
            if (!self) return;
            QObject::disconnect(self->deferred_);
            self->onCachedBitmapAvailable(request);
        });
        return;
    }
    // If the name goes from A to B before A's answer arrives, A no longer matches and is dropped.
    if (!request || request->assetName != linkageName_ || request->bitmapData.isNull()) {
        LogUtil::debug(QStringLiteral("wrong response"), {request ? request->assetName : QString()});
        return;
    }
    ScreenNavigator* navigator = ensureBackgroundScreenNavigator(baseWidth(), baseHeight());
    if (!navigator) return;
    auto* active = qobject_cast<BackgroundScreen*>(navigator->activeScreen());
    if (active && active->name() == linkageName_) return;
    // A screen that is not retained is deleted before its successor is added; a retained one is
    // only hidden by showScreen().
    if (active && !active->retain()) navigator->removeScreen(navigator->activeScreenName());
    // Going back from B to a retained A finds A's screen still held, so that screen is shown again
    // and the new bitmap is not used.
    if (!navigator->hasScreen(linkageName_))
        navigator->addScreen(linkageName_, new BackgroundScreen(linkageName_, baseWidth(), baseHeight(),
                                                                request->bitmapData, retainTextures));
    navigator->showScreen(linkageName_);
}

}  // namespace caldmere
