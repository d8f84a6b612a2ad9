#pragma once
// The offer wall's notices: a plain bubbling event with a type and nothing else. Only a completed
// transaction is heard, by the game view's mediator, which turns it into a free entry.

#include "framework/Event.h"

namespace caldmere {

class TrialPayEvent : public Event {
public:
    explicit TrialPayEvent(QString type) : Event(std::move(type), true, true) {}

    static inline const QString TRIALPAY_OPEN = QStringLiteral("trialpayOpen");
    static inline const QString TRIALPAY_CLOSE = QStringLiteral("trialpayClose");
    static inline const QString TRIALPAY_TRANSACT = QStringLiteral("trialpayTransact");
};

}  // namespace caldmere
