#pragma once
// The player's awards. AWARDED carries the award record (std::shared_ptr<AwardDTO>). A copy keeps
// type and data.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class UserEvent : public Cloneable<UserEvent, AbstractEvent> {
public:
    // Both are required; the data may be none.
    UserEvent(QString type, std::any data) : Cloneable(std::move(type), std::move(data)) {}

    static inline const QString AWARDED = QStringLiteral("UserEvent::update");
    static inline const QString USER_ACCOUNT_UPGRADED = QStringLiteral("UserEvent::userAccountUpgraded");
};

}  // namespace caldmere
