#pragma once
// One named transition between two states, with an optional callback that runs before the switch.

#include "core/statemachine/State.h"

#include <functional>

namespace caldmere {

class Action {
public:
    using Callback = std::function<void()>;

    Action(StatePtr fromState, StatePtr toState, QString name, Callback action = {})
        : fromState_(std::move(fromState)),
          toState_(std::move(toState)),
          name_(std::move(name)),
          action_(std::move(action)) {}

    const StatePtr& fromState() const { return fromState_; }
    const StatePtr& toState() const { return toState_; }
    const QString& name() const { return name_; }
    const Callback& action() const { return action_; }

private:
    StatePtr fromState_;
    StatePtr toState_;
    QString name_;
    Callback action_;
};

using ActionPtr = std::shared_ptr<const Action>;

}  // namespace caldmere
