#pragma once
// One request to the bitmap cache, handed to the caller's callback when it is done.

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace caldmere {

struct CachingRequest {
    using Callback = std::function<void(const std::shared_ptr<CachingRequest>& request)>;

    QString assetName;
    quint32 cacheType = 0;
    Callback callback;
    // The result, set only by the cache; null when the request failed.
    QImage bitmapData;
};
using CachingRequestPtr = std::shared_ptr<CachingRequest>;

}  // namespace caldmere
