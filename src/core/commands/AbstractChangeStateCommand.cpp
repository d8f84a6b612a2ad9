/*
 * Derived commands pick the branch; these helpers either write the event's type into the
 * room-state model or end the command with a std::runtime_error made of the caller's text plus
 * that type.
 */
#include "core/commands/AbstractChangeStateCommand.h"

#include "core/events/BingoStateEvent.h"

#include <stdexcept>

namespace caldmere {

void AbstractChangeStateCommand::syncState() {
    const QString type = stateType();
    if (type != bingoStateModel->currentState() || type == BingoStateEvent::COUNTDOWN_WITH_CARDS ||
        type == BingoStateEvent::COUNTDOWN_WITHOUT_CARDS)
        bingoStateModel->changeState(type);
}

void AbstractChangeStateCommand::noCaseFor(const QString& text) const {
    throw std::runtime_error((text + stateType()).toStdString());
}

}  // namespace caldmere
