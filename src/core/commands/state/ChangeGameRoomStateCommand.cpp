/*
 * Moves the room-state model along with room events and starts the step that follows some of them.
 * Plain states are only applied, while connecting, entering and exiting also dispatch a follow-up.
 * A card purchase is translated through the twin table into a second state event, which comes back
 * as an ordinary state. A type outside these branches raises an error.
 */
#include "core/commands/state/ChangeGameRoomStateCommand.h"

#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"

namespace caldmere {

QString ChangeGameRoomStateCommand::withCardsTwinOf(const QString& state) {
    using E = BingoStateEvent;
    // The pairs are not a plain renaming: a round that already has bingos maps to the state ending
    // in OWNS_CARDS, not to ROUND_RUNNING_WITH_CARDS.
    static const std::pair<QString, QString> twins[] = {
        {E::WAITING_FOR_PLAYERS_WITHOUT_CARDS, E::WAITING_FOR_PLAYERS_WITH_CARDS},
        {E::COUNTDOWN_WITHOUT_CARDS, E::COUNTDOWN_WITH_CARDS},
        {E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS, E::ROUND_RUNNING_WITH_CARDS},
        {E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS, E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS},
        {E::ROUND_ENDING_WITHOUT_CARDS, E::ROUND_ENDING_WITH_CARDS},
    };
    for (const auto& [without, with] : twins)
        if (state == without) return with;
    // Null means there is nothing to switch to, as when the player already holds cards; the
    // purchase branch tests for it.
    return QString();
}

void ChangeGameRoomStateCommand::execute() {
    using E = BingoStateEvent;
    log(QStringLiteral("execute()"), stateType());
    AbstractChangeStateCommand::execute();
    const QString type = stateType();
    static const QStringList applyOnly = {
        E::GAME_CONNECTING,
        E::CLASSIC_SLOTS_CONNECTING,
        E::ENTERED_CLASSIC_SLOTS,
        E::WAITING_FOR_PLAYERS_WITH_CARDS,
        E::WAITING_FOR_PLAYERS_WITHOUT_CARDS,
        E::COUNTDOWN_WITH_CARDS,
        E::COUNTDOWN_WITHOUT_CARDS,
        E::ROUND_RUNNING_WITH_CARDS,
        E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS,
        E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS,
        E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS,
        E::ROUND_ENDING_WITH_CARDS,
        E::ROUND_ENDING_WITHOUT_CARDS,
    };
    if (applyOnly.contains(type)) {
        syncState();
    } else if (type == E::CONNECTED) {
        // Sync before dispatching: syncState writes this event's own type, so running it last
        // could overwrite a state set by the follow-up.
        syncState();
        dispatchStateChange(E::ENTERED_ROOM);
    } else if (type == E::ENTERED_ROOM) {
        syncState();
        dispatch(std::make_shared<BGameEvent>(BGameEvent::GET_CURRENT_ROUND_STATE));
    } else if (type == E::EXITING_ROOM) {
        syncState();
        dispatchStateChange(E::ENTERING_LOBBY);
    } else if (type == E::PURCHASED_CARDS) {
        // The purchase type is never synced into the model, and in a race the purchase leaves the
        // room state unchanged.
        if (gameRoomModel->isRace()) return;
        const QString twin = withCardsTwinOf(currentState());
        // Buying during COUNTDOWN_WITHOUT_CARDS, for example, dispatches COUNTDOWN_WITH_CARDS.
        if (!twin.isNull()) dispatchStateChange(twin);
    } else {
        noCaseFor(QStringLiteral("Need to have a case defined for "));
    }
}

}  // namespace caldmere
