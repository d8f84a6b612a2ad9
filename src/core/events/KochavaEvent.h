#pragma once
// Starts install attribution. Built on the plain bus event: it neither bubbles nor can be
// cancelled.

#include "framework/Event.h"

#include <any>

namespace caldmere {

class KochavaEvent : public Event {
public:
    explicit KochavaEvent(QString type, std::any data = {}) : Event(std::move(type)), data(std::move(data)) {}

    std::any data;

    static inline const QString CHECK_STATUS = QStringLiteral("CheckStatus");
};

}  // namespace caldmere
