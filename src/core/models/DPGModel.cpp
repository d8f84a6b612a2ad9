/*
 * Holds the setters that need more than a plain write: those for shared objects, which compare
 * pointers, and the one for the state, which also posts an event.
 */
#include "core/models/DPGModel.h"

#include "core/events/DPGEvent.h"

namespace caldmere {

void DPGModel::setPaidEntryPackage(const std::shared_ptr<DailyPrizeDTO>& package) {
    // Compares the pointers, not the contents: a new package with equal values counts as a change,
    // while the same package altered in place does not.
    if (paidEntryPackage_ == package) return;
    paidEntryPackage_ = package;
    dispatchPropertyChange(QStringLiteral("paidEntryPackage"), {}, {}, false);
}

void DPGModel::setPrizeCollection(const std::shared_ptr<DailyPrizeCollection>& prizes) {
    if (prizeCollection_ == prizes) return;
    prizeCollection_ = prizes;
    dispatchPropertyChange(QStringLiteral("prizeCollection"), {}, {}, false);
}

// Has no check for an equal value, so winning the same prize object twice announces twice.
void DPGModel::setWinningPrize(const std::shared_ptr<DailyPrizeDTO>& prize) {
    winningPrize_ = prize;
    dispatchPropertyChange(QStringLiteral("winningPrize"));
}

void DPGModel::setUpdatedUserVO(const std::shared_ptr<UserVO>& user) {
    if (updatedUserVO_ == user) return;
    updatedUserVO_ = user;
    dispatchPropertyChange(QStringLiteral("updatedUserVO"), {}, {}, false);
}

void DPGModel::setState(const QString& state) {
    if (state_ == state) return;
    // The field is written before the event goes out, so a listener that asks for state() reads
    // the new one.
    writeBindable(state_, state, QStringLiteral("state"));
    dispatch(std::make_shared<DPGEvent>(DPGEvent::STATE_UPDATE, state));
}

}  // namespace caldmere
