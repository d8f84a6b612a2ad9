#pragma once
// The asset loader's event types; "update" is the loader's model-update type.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class AssetItemEvent : public Cloneable<AssetItemEvent, AbstractEvent> {
public:
    static inline const QString LOADED = QStringLiteral("AssetItemEvent::loaded");
    static inline const QString UPDATE = QStringLiteral("AssetItemEvent::update");
    explicit AssetItemEvent(QString type, std::any data = {}) : Cloneable(std::move(type), std::move(data)) {}
};

}  // namespace caldmere
