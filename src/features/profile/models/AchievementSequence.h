#pragma once
// What the earned popups share across their runs: the achievement that opened the current sound
// sequence (none when none runs) with the timer that ends it 60 s after the popup queue last
// reported itself empty, and which earned achievements may still write their balance.
//
// A message carries the player's token balance at the moment it was earned. Closing its popup
// stores that balance only when no other writer has stored one since the message arrived, so an
// achievement shown late never puts an old balance over a newer one.

#include "core/contracts/IProfileModel.h"
#include "core/util/Actor.h"
#include "platform/Clock.h"

#include <memory>
#include <vector>

namespace caldmere {

class AchievementReceivedDTO;

class AchievementSequence : public Actor {
public:
    static constexpr qint64 SEQUENCE_END_MS = 60000;

    void postConstruct();

    // The sequence: a popup made while none runs opens one and plays the sound.
    bool isRunning() const { return firstSequenceAchievement_ != nullptr; }
    // Opens a sequence with this achievement; false when one runs already.
    bool open(const std::shared_ptr<AchievementReceivedDTO>& achievement);
    std::shared_ptr<AchievementReceivedDTO> firstSequenceAchievement() const { return firstSequenceAchievement_; }
    bool hasPendingEnd() const { return queueEmptyTimeout_.active(); }

    // The balances: noted when a message arrives, written when its popup closes.
    void arrived(const std::shared_ptr<AchievementReceivedDTO>& achievement);
    // Stores the message's balance when nothing newer has been stored since it arrived.
    void storeBalanceOf(const std::shared_ptr<AchievementReceivedDTO>& achievement);
    // The same for an achievement held back until the round's end: its tokens are in the balance
    // the server sent with it, and the locked part keeps them out of the count until they are
    // shown. Its popup, if it comes to one, may still store the balance afterwards.
    void storeHeldBalanceOf(const std::shared_ptr<AchievementReceivedDTO>& achievement);
    // Logout: nothing of the leaving player's achievements is written later.
    void forget();

private:
    void onQueueEmptied();
    void writeBalanceOf(const std::shared_ptr<AchievementReceivedDTO>& achievement, bool last);
    void end();

    Inject<Clock> clock;
    Inject<IProfileModel> profileModel;
    std::shared_ptr<AchievementReceivedDTO> firstSequenceAchievement_;
    Timer queueEmptyTimeout_;
    Subscription queueEmptied_;
    Subscription balanceWrites_;
    Subscription logout_;

    struct Arrival {
        std::weak_ptr<AchievementReceivedDTO> achievement;
        quint64 writes = 0;
    };
    std::vector<Arrival> arrivals_;
    // Balances stored by others; the popups' own writes do not count.
    quint64 outsideWrites_ = 0;
    bool writing_ = false;
};

}  // namespace caldmere
