#pragma once
// Switching lobbies. LOBBY_CHANGE carries one of the three lobby ids (QString); the lobby-change
// command enters the normal lobby for anything that is not the specialty or the classic-slots id.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class LobbyEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    static inline const QString PREFIX = QStringLiteral("LobbyEvent::");

    static inline const QString LOBBY_CHANGE = QStringLiteral("LobbyEvent::lobbyChange");
    static inline const QString SHOW_LEARN_MORE = QStringLiteral("LobbyEvent::showLearnMore");

    // The lobby ids.
    static inline const QString LOBBY_NORMAL = QStringLiteral("LobbyEvent::lobbyNormal");
    static inline const QString LOBBY_SPECIAL = QStringLiteral("LobbyEvent::lobbySpecial");
    static inline const QString LOBBY_CLASSIC_SLOTS = QStringLiteral("LobbyEvent::classicSlots");
};

}  // namespace caldmere
