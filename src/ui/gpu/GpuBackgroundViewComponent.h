#pragma once
// A background of the lobby or a room, shown as one image on the GPU layer's background navigator
// from the full-screen bitmap the bitmap cache holds under the symbol's linkage name. The view's own
// skin stays hidden; the background stays on the GPU layer after the view has gone, until another
// background replaces it. Each answer is checked against the current name when it arrives.

#include "assets/cache/CachingRequest.h"
#include "ui/gpu/AbstractGpuProxyComponent.h"

namespace caldmere {

class BitmapCacher;
class Lifecycle;

class GpuBackgroundViewComponent : public AbstractGpuProxyComponent {
    Q_OBJECT
    Q_PROPERTY(QString linkageName READ linkageName WRITE setLinkageName NOTIFY linkageNameChanged)
    Q_PROPERTY(bool retainTextures MEMBER retainTextures)
public:
    explicit GpuBackgroundViewComponent(QQuickItem* parent = nullptr);

    const QString& linkageName() const { return linkageName_; }
    void setLinkageName(const QString& name);

    // Screens made by this view stay in the navigator when another background replaces them.
    bool retainTextures = false;

    const CachingRequestPtr& latestRequest() const { return latestRequest_; }

    // The design size: 860 x 700, or 800 x 480 on a phone; fixed for the run.
    static int baseWidth();
    static int baseHeight();

Q_SIGNALS:
    void linkageNameChanged();

protected:
    void addGpuDisplay() override;
    void removeGpuDisplay() override {}
    void skinAttached() override;
    // Shows the request's bitmap on the background navigator.
    void onCachedBitmapAvailable(const CachingRequestPtr& request);

private:
    BitmapCacher* cacher() const;

    QString linkageName_;
    CachingRequestPtr latestRequest_;
    std::shared_ptr<Lifecycle> lifecycle_;
    QMetaObject::Connection deferred_;
};

}  // namespace caldmere
