#pragma once
// Claims the daily token bonus when the timer reaches zero. While the player's cards are in a
// running round (or a purchase is under way) it waits: for the round to end and its result popups
// to go, or for the player to leave the room. A logout drops a claim still waiting.

#include "core/commands/AbstractCommand.h"
#include "platform/Clock.h"

namespace caldmere {

class IGameRoomModel;
class PopupQueue;

class DailyTimerFinishedCommand : public AbstractCommand {
public:
    static constexpr qint64 DOUBLE_CHECK_MS = 5000;
    static inline const QString FAULT_TEXT = QStringLiteral("DailyTimerFinishedCommand");
    static inline const QString EXPIRING_SOUND = QStringLiteral("Expiring_Timer");

    void execute() override;

    // The latest waiting claim.
    static std::shared_ptr<DailyTimerFinishedCommand>& gcHold();

private:
    void run();
    void onGameRoomUpdate();
    void awaitEmptyQueue();
    void doubleCheck();
    void claim();
    void stopWaiting();
    bool busyInRoom() const;

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    Inject<PopupQueue> popupQueue;
    Inject<Clock> clock;
    Subscription gameRoomWatch_;
    Subscription queueWatch_;
    Subscription logoutWatch_;
    Timer doubleCheck_;
};

}  // namespace caldmere
