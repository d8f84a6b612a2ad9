/*
 * Tracks which numbers have already blinked in the current deal and asks for a delayed alert for
 * each called number while the boost's amount lasts. A call only schedules the request; the number
 * counts once NUMBER_DAUB_ALERTED comes back and onAlerted() records it. reset() has to run before
 * alerts can be counted, since it makes the subscription.
 */
#include "features/round/boosts/DaubAlertManager.h"

#include "core/events/BGameEvent.h"
#include "core/events/CardEvent.h"

#include <algorithm>

namespace caldmere {

void DaubAlertManager::reset() {
    alerted_.clear();
    ++deal_;
    listener_ =
        eventDispatcher->on(CardEvent::NUMBER_DAUB_ALERTED, [this](const EventPtr& event) { onAlerted(*event); });
}

bool DaubAlertManager::capReached() const { return alerted_.size() >= boostsModel->daubAlertsAmount(); }

void DaubAlertManager::numberCalled(qint32 number) {
    if (capReached()) return;
    const quint64 deal = deal_;
    clock
        ->after(DAUB_ALERT_DELAY * 1000,
                [this, number, deal] {
                    // Both tests are repeated because a new deal or other alerts may have come
                    // during the delay.
                    if (deal != deal_ || capReached()) return;
                    dispatch(std::make_shared<BGameEvent>(BGameEvent::DAUB_ALERT, number));
                })
        .release();
}

void DaubAlertManager::onAlerted(const Event& event) {
    const auto* bingoEvent = dynamic_cast<const IBingoEvent*>(&event);
    if (!bingoEvent) return;
    const std::any& data = bingoEvent->data();
    qint32 number = 0;
    if (const auto* value = std::any_cast<qint32>(&data))
        number = *value;
    else if (const auto* json = std::any_cast<Json>(&data))
        number = loose::toInt32(loose::toNumber(*json));
    else
        return;
    alerted_.push_back(number);
    // Several cards blinking the same number count it once.
    std::sort(alerted_.begin(), alerted_.end(),
              [](qint32 a, qint32 b) { return QString::number(a) < QString::number(b); });
    // The sort is by decimal text, so 10 stands before 9, but equal numbers still end up adjacent,
    // as unique() needs.
    alerted_.erase(std::unique(alerted_.begin(), alerted_.end()), alerted_.end());
}

}  // namespace caldmere
