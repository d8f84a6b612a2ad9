#pragma once
// The rating prompt after a won round: whether it is active in this run (decided at each login),
// the check each won round or plain spin makes, and the logout's reset. Plain commands: none is
// recorded as the last command executed.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "framework/Bus.h"
#include "framework/Command.h"
#include "framework/CommandMap.h"
#include "platform/Clock.h"

namespace caldmere {

class PopupQueue;

// The rating history in the local store: one record per version, newest first; only the first is
// read or changed.
struct RatingHistory {
    static QVariantList read();
    static void store(const QVariantList& history);
};

class InitializeRatingsSystemCommand : public Command {
public:
    void execute() override;

private:
    Inject<CommandMap> commandMap;
};

class CheckForLocalRatingPromptCommand : public Command {
public:
    static constexpr qint64 HISTORY_DELAY_MS = 500;
    static constexpr qint64 QUEUE_EMPTIED_DELAY_MS = 1500;

    void execute() override;

private:
    void historyStep();
    void show();
    void onAnswer(const QString& answer);
    void deactivate();

    Inject<CommandMap> commandMap;
    Inject<Clock> clock;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<PopupQueue> popupQueue;
    Timer delay_;
    Subscription queueEmptied_;
    bool waiting_ = false;
};

class ResetRatingForNewLoginCommand : public Command {
public:
    void execute() override;
};

}  // namespace caldmere
