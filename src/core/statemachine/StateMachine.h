#pragma once
// The machine behind the room state. Its table of transitions is a monitor, not a guard: a move to
// any known state is made, and one that follows no transition is first reported to the remote log.

#include "core/contracts/IStateMachine.h"
#include "core/util/Actor.h"

#include <QHash>

namespace caldmere {

class StateMachine : public IStateMachine, public Actor {
public:
    // The one invalid move that is never reported.
    static inline const QString countToCount = QStringLiteral(
        "Invalid attempt to change state to: countdownWithoutCardsState from: countdownWithoutCardsState");
    // The data of every invalid-move report.
    static constexpr int invalidChangeCode = -1337;

    bool actionExists(const QString& name) const override;
    bool addAction(const QString& from, const QString& to, const QString& name, Action::Callback action = {}) override;
    bool addState(const QString& name) override;
    bool changeState(const QString& name) override;
    QString currentState() const override;
    bool performAction(const QString& name) override;
    void reset() override;
    bool stateExists(const QString& name) const override;
    std::vector<ActionPtr> validActions() const override;
    std::vector<StatePtr> validStates() const override;

    // True when some transition leads from one named state to the other.
    bool checkForValidChange(const QString& from, const QString& to) const;

    // Whether the last change to a known state followed a transition.
    bool stateChangeIsValid() const { return stateChangeIsValid_; }
    // One line per change to a known state: "from->to\n". Never trimmed.
    QString stateHistory;

private:
    StatePtr findState(const QString& name) const;
    ActionPtr findAction(const QString& name) const;

    StatePtr currentState_;
    bool stateChangeIsValid_ = false;
    std::vector<ActionPtr> actions_;
    std::vector<StatePtr> states_;
    QHash<QString, StatePtr> stateMap_;
};

}  // namespace caldmere
