#pragma once
// City collection items and their postcards. The constructor also sorts its data into a typed
// field: a collection item record (std::shared_ptr<CollectionItemDTO>) into dto, a bitmap (QImage)
// into bitmap; the data keeps the value either way.

#include "core/events/AbstractEvent.h"

#include <QImage>
#include <memory>
#include <optional>
#include <vector>

namespace caldmere {

class CollectionItemDTO;

class PostcardEvent : public AbstractEvent {
public:
    // Both are required; the data may be none.
    PostcardEvent(QString type, std::any data) : AbstractEvent(std::move(type), std::move(data)) {
        if (const auto* item = dataAs<std::shared_ptr<CollectionItemDTO>>()) {
            dto = *item;
        } else if (const auto* image = dataAs<QImage>()) {
            bitmap = *image;
        }
    }

    std::shared_ptr<CollectionItemDTO> dto;
    std::optional<QImage> bitmap;
    std::optional<std::vector<std::shared_ptr<CollectionItemDTO>>> collectionArray;  // never set
    bool completion = false;                                                         // never set

    static inline const QString EARNED = QStringLiteral("PostcardEvent::earned");
    static inline const QString SHOW = QStringLiteral("PostcardEvent::show");
    static inline const QString PURCHASED = QStringLiteral("PostcardEvent::purchased");
    static inline const QString SELECTED = QStringLiteral("PostcardEvent::selected");
    static inline const QString RESET = QStringLiteral("PostcardEvent::reset");
    static inline const QString END_BUYING_STATE = QStringLiteral("PostcardEvent::endBuyingState");
};

}  // namespace caldmere
