#pragma once
// A machine of named states and named transitions. It never refuses a move to a known state: a
// move that follows no transition is reported and made all the same.

#include "core/statemachine/Action.h"

#include <vector>

namespace caldmere {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // True when any transition, from any state, has this name.
    virtual bool actionExists(const QString& name) const = 0;
    // False, adding nothing, when the from-state already has a transition of this name.
    virtual bool addAction(const QString& from, const QString& to, const QString& name,
                           Action::Callback action = {}) = 0;
    // False when the name is taken; the first state ever added becomes current.
    virtual bool addState(const QString& name) = 0;
    // False only for an unknown name; any known state becomes current.
    virtual bool changeState(const QString& name) = 0;
    // The current state's name; a null text while the machine has no state.
    virtual QString currentState() const = 0;
    // Follows the named transition from the current state, running its callback first.
    virtual bool performAction(const QString& name) = 0;
    // Back to the first state ever added.
    virtual void reset() = 0;
    virtual bool stateExists(const QString& name) const = 0;
    // The transitions out of the current state, in the order added.
    virtual std::vector<ActionPtr> validActions() const = 0;
    // Their target states, once per transition.
    virtual std::vector<StatePtr> validStates() const = 0;
};

}  // namespace caldmere
