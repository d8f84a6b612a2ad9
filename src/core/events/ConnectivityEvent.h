#pragma once
// Whether the game server can be reached changed. A plain runtime event without data; the change
// type is also the connectivity model's announcement.

#include "framework/Event.h"

namespace caldmere {

class ConnectivityEvent : public Cloneable<ConnectivityEvent, Event> {
public:
    static inline const QString CONNECTIVITY_CHANGE = QStringLiteral("connectivityChange");
    static inline const QString CONNECTIVITY_LOSS = QStringLiteral("connectivityLoss");
    static inline const QString CONNECTIVITY_GAIN = QStringLiteral("connectivityGain");

    explicit ConnectivityEvent(QString type) : Cloneable(std::move(type)) {}
};

}  // namespace caldmere
