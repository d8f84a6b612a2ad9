#pragma once
// The room states. Each bare type string is at once the name of a state of the room-state machine
// and the event that asks for that state; commands and views compare the machine's current state
// with these strings, so they must match exactly. Senders send no data.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class BingoStateEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    // clang-format off
    static inline const QString GAME_CONNECTING = QStringLiteral("connectingState");
    static inline const QString CONNECTED = QStringLiteral("connectedState");
    static inline const QString CONNECT_FAILED = QStringLiteral("connectFailed");  // no "State" ending
    static inline const QString LOADING = QStringLiteral("loadingState");
    static inline const QString LOADED = QStringLiteral("loadedState");
    static inline const QString ENTERING_LOBBY = QStringLiteral("enteringLobbyState");
    static inline const QString ENTERED_LOBBY = QStringLiteral("enteredLobbyState");
    static inline const QString CLASSIC_SLOTS_CONNECTING = QStringLiteral("classicSlotsConnectingState");
    static inline const QString ENTERED_CLASSIC_SLOTS = QStringLiteral("enteredClassicSlotsState");
    static inline const QString ENTERED_ROOM = QStringLiteral("enteredRoomState");
    static inline const QString EXITING_ROOM = QStringLiteral("exitingRoomState");
    static inline const QString PURCHASED_CARDS = QStringLiteral("purchasedCardsState");
    static inline const QString ROUND_RUNNING_WITH_CARDS = QStringLiteral("roundRunningWithCards");  // no "State" ending
    static inline const QString ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS = QStringLiteral("roundRunningWithoutCardsNoBingosState");
    static inline const QString ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS = QStringLiteral("roundRunningWithoutCardsWithBingosState");
    static inline const QString ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS = QStringLiteral("roundRunningWithoutCardsWithBingosOwnsCardsState");
    static inline const QString ROUND_ENDING_WITH_CARDS = QStringLiteral("roundEndingWithCardsState");
    static inline const QString ROUND_ENDING_WITHOUT_CARDS = QStringLiteral("roundEndingWithoutCardsState");
    // The strings say "waitingForRound" where the constants say players.
    static inline const QString WAITING_FOR_PLAYERS_WITH_CARDS = QStringLiteral("waitingForRoundWithCardsState");
    static inline const QString WAITING_FOR_PLAYERS_WITHOUT_CARDS = QStringLiteral("waitingForRoundWithoutCardsState");
    static inline const QString COUNTDOWN_WITH_CARDS = QStringLiteral("countdownWithCardsState");
    static inline const QString COUNTDOWN_WITHOUT_CARDS = QStringLiteral("countdownWithoutCardsState");
    // clang-format on
};

}  // namespace caldmere
