/*
 * Moves a current state through a table of named states and transitions. States enter directly or
 * through the transitions that name them, and the first one added is where the machine starts. Two
 * ways lead onward: changeState() goes by target name, records and judges the move but runs no
 * callback, while performAction() goes by transition name, runs its callback and leaves history
 * and verdict untouched.
 */
#include "core/statemachine/StateMachine.h"

#include <algorithm>

namespace caldmere {

bool StateMachine::actionExists(const QString& name) const { return findAction(name) != nullptr; }

bool StateMachine::addAction(const QString& from, const QString& to, const QString& name, Action::Callback action) {
    // The key is the start state plus the action name: "open" may leave both A and B, but a second
    // "open" from A is refused even with another target.
    const bool taken = std::any_of(actions_.begin(), actions_.end(), [&](const ActionPtr& each) {
        return each->fromState()->name() == from && each->name() == name;
    });
    if (taken) return false;
    // Both ends must be registered before findState() below, or the action would hold null states
    // that later name comparisons dereference. A state already known is left as it is.
    addState(from);
    addState(to);
    actions_.push_back(std::make_shared<Action>(findState(from), findState(to), name, std::move(action)));
    return true;
}

bool StateMachine::addState(const QString& name) {
    if (stateMap_.contains(name)) return false;
    auto state = std::make_shared<const State>(name);
    stateMap_.insert(name, state);
    states_.push_back(state);
    // The first state added becomes current at once; reset() goes back to the same one.
    if (states_.size() == 1) currentState_ = state;
    return true;
}

bool StateMachine::changeState(const QString& name) {
    // An unknown name changes nothing, so the verdict on the previous change stays readable.
    if (!stateMap_.contains(name)) return false;
    const QString from = currentState();
    stateChangeIsValid_ = std::any_of(actions_.begin(), actions_.end(), [&](const ActionPtr& each) {
        return each->fromState()->name() == from && each->toState()->name() == name;
    });
    const QString line = from + QStringLiteral("->") + name + QLatin1Char('\n');
    stateHistory += line;
    log(QStringLiteral("changeState"), line.trimmed());
    if (!stateChangeIsValid_) {
        const QString text =
            QStringLiteral("Invalid attempt to change state to: ") + name + QStringLiteral(" from: ") + from;
        // Reported while the machine still stands in the old state.
        if (text != countToCount) rlog(text, invalidChangeCode);
    }
    currentState_ = stateMap_.value(name);
    return true;
}

QString StateMachine::currentState() const { return currentState_ ? currentState_->name() : QString(); }

bool StateMachine::performAction(const QString& name) {
    if (!currentState_) return false;
    for (const ActionPtr& each : actions_) {
        if (each->fromState()->name() != currentState_->name() || each->name() != name) continue;
        if (each->action()) each->action()();
        currentState_ = each->toState();
        return true;
    }
    return false;
}

// History and the last verdict survive a reset.
void StateMachine::reset() { currentState_ = states_.empty() ? nullptr : states_.front(); }

bool StateMachine::stateExists(const QString& name) const { return findState(name) != nullptr; }

std::vector<ActionPtr> StateMachine::validActions() const {
    std::vector<ActionPtr> valid;
    if (!currentState_) return valid;
    for (const ActionPtr& each : actions_)
        if (each->fromState()->name() == currentState_->name()) valid.push_back(each);
    return valid;
}

std::vector<StatePtr> StateMachine::validStates() const {
    std::vector<StatePtr> valid;
    // Two actions that lead to one target list it twice.
    for (const ActionPtr& each : validActions()) valid.push_back(each->toState());
    return valid;
}

bool StateMachine::checkForValidChange(const QString& from, const QString& to) const {
    return std::any_of(actions_.begin(), actions_.end(), [&](const ActionPtr& each) {
        return each->fromState()->name() == from && each->toState()->name() == to;
    });
}

StatePtr StateMachine::findState(const QString& name) const {
    auto found =
        std::find_if(states_.begin(), states_.end(), [&](const StatePtr& each) { return each->name() == name; });
    return found == states_.end() ? nullptr : *found;
}

// A name may repeat across start states; the action added first wins, whatever the current state
// is.
ActionPtr StateMachine::findAction(const QString& name) const {
    auto found =
        std::find_if(actions_.begin(), actions_.end(), [&](const ActionPtr& each) { return each->name() == name; });
    return found == actions_.end() ? nullptr : *found;
}

}  // namespace caldmere
