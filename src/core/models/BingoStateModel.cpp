/*
 * Adds rows to the injected state machine and moves it between states, comparing the state before
 * and after a move to decide whether views and the bus hear of it.
 */
#include "core/models/BingoStateModel.h"

#include "core/events/BingoStateEvent.h"
#include "core/util/LogUtil.h"

namespace caldmere {

bool BingoStateModel::addTransition(const QString& from, const QString& to, const QString& name,
                                    Action::Callback callback) {
    // Unnamed rows get a fresh random name, so the machine never refuses one.
    const QString actionName = name.isNull() ? loose::numberToText(random_->next()) : name;
    return stateMachine_->addAction(from, to, actionName, std::move(callback));
}

bool BingoStateModel::changeState(const QString& to) {
    const QString before = currentState();
    stateMachine_->changeState(to);
    // Read back from the machine, so a move it did not make isn't taken for a change.
    const QString now = currentState();
    const bool countdown =
        now == BingoStateEvent::COUNTDOWN_WITH_CARDS || now == BingoStateEvent::COUNTDOWN_WITHOUT_CARDS;
    if (now == before && !countdown) return false;
    // This also announces on the bus by default, before the log line and the announcement below.
    dispatchPropertyChange(QStringLiteral("currentState"), before, now);
    LogUtil::state(now);
    dispatchModelUpdated();
    return true;
}

}  // namespace caldmere
