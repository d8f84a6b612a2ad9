/*
 * Two mechanisms share this object. The sound sequence runs from open() until the timer started by
 * an empty popup queue calls end(). The balance guard stamps each arriving achievement with the
 * number of outside token writes so far, and stores its balance later only if that number is
 * unchanged. Logout ends the sequence and invalidates the stamps.
 */
#include "features/profile/models/AchievementSequence.h"

#include "core/events/PopupQueueEvent.h"
#include "core/events/StartupEvent.h"
#include "core/models/AbstractModel.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/UserVO.h"

#include <algorithm>
#include <limits>

namespace caldmere {

void AchievementSequence::postConstruct() {
    logout_ = eventDispatcher->on(StartupEvent::LOGOUT_AND_RESET, [this](const EventPtr&) { forget(); });
    // The profile's binding notice "token" marks every change of the stored balance.
    if (auto* model = dynamic_cast<AbstractModel*>(profileModel.get())) {
        balanceWrites_ = model->bindings().on(PropertyChangeEvent::PROPERTY_CHANGE, [this](const EventPtr& event) {
            const auto* change = dynamic_cast<const PropertyChangeEvent*>(event.get());
            // Writes made by writeBalanceOf() are left out through writing_; counted, the first
            // popup to close would make the balances of the other waiting achievements look
            // outdated.
            if (change && change->property == QLatin1String("token") && !writing_) ++outsideWrites_;
        });
    }
}

bool AchievementSequence::open(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
    if (isRunning() || !achievement) return false;
    firstSequenceAchievement_ = achievement;
    // Listening starts with the sequence, so an empty queue reported earlier cannot end it.
    queueEmptied_ = eventDispatcher->on(PopupQueueEvent::QUEUE_EMPTIED, [this](const EventPtr&) { onQueueEmptied(); });
    return true;
}

void AchievementSequence::onQueueEmptied() {
    // Each report replaces the timer: reports at 0 s and 40 s end the sequence at 100 s, not 60 s.
    queueEmptyTimeout_ = clock->after(SEQUENCE_END_MS, [this] { end(); });
}

void AchievementSequence::end() {
    firstSequenceAchievement_.reset();
    queueEmptied_ = {};
    queueEmptyTimeout_.cancel();
}

void AchievementSequence::arrived(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
    if (!achievement) return;
    // The list holds weak pointers, so records nobody keeps any more are dropped here.
    std::erase_if(arrivals_, [](const Arrival& arrival) { return arrival.achievement.expired(); });
    // A record released by the queue comes round again; it arrived when it first came.
    for (const Arrival& arrival : arrivals_)
        if (arrival.achievement.lock() == achievement) return;
    arrivals_.push_back({achievement, outsideWrites_});
}

void AchievementSequence::storeBalanceOf(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
    writeBalanceOf(achievement, true);
}

void AchievementSequence::storeHeldBalanceOf(const std::shared_ptr<AchievementReceivedDTO>& achievement) {
    writeBalanceOf(achievement, false);
}

// Stamped at 3 outside writes, an achievement is stored while the counter is still 3 and skipped
// once another writer has made it 4. A balance of 0 is never written.
void AchievementSequence::writeBalanceOf(const std::shared_ptr<AchievementReceivedDTO>& achievement, bool last) {
    if (!achievement || !achievement->user || achievement->user->tokens == 0) return;
    const auto found = std::find_if(arrivals_.begin(), arrivals_.end(),
                                    [&](const Arrival& arrival) { return arrival.achievement.lock() == achievement; });
    // A popup raised without the message (none arrived for it) has no moment to compare with.
    const bool current = found == arrivals_.end() || found->writes == outsideWrites_;
    // Erased only on the final write, and after the comparison that reads the entry. A held
    // achievement keeps its stamp; without it, its later popup would count as current whatever had
    // been stored since.
    if (last && found != arrivals_.end()) arrivals_.erase(found);
    if (!current) {
        log(QStringLiteral("storeBalanceOf() a newer balance is stored; the achievement's is not"));
        return;
    }
    writing_ = true;
    profileModel->setToken(achievement->user->tokens);
    writing_ = false;
    profileModel->dispatchModelUpdated();
}

// The stamps are overwritten rather than cleared, because writeBalanceOf() treats an achievement
// without an entry as current.
void AchievementSequence::forget() {
    // Popups still open for the leaving player find their moment passed.
    for (Arrival& arrival : arrivals_) arrival.writes = std::numeric_limits<quint64>::max();
    end();
}

}  // namespace caldmere
