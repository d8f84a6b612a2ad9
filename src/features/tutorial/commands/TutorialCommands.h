#pragma once
// The tutorials' step machine and skip, and the first-game tutorial's script: the commands that
// join its room, deal its card, call its three balls and end its round with canned room messages.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/TutorialStateEvent.h"
#include "core/util/TutorialTimers.h"

#include <QStringList>

namespace caldmere {

// The first-game tutorial's steps, in order; the index is the configuration model's tutorialStep.
const QStringList& firstGameTutorialSteps();
// The slots tutorial's steps, in order.
const QStringList& slotsTutorialSteps();

// One completed step: moves whichever tutorial runs on by one, announcing the new step a turn later.
class TutorialChangeStateCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void nextFirstGameStep();
    void nextSlotsStep();
    void announce(const QString& step, qint64 delayMs);

    Inject<IConfigurationModel> configurationModel;
    Inject<TutorialTimers> tutorialTimers;
    Inject<Clock> clock;
};

// The exit button of a tutorial: ends it where it stands and tells the server it was skipped.
class TutorialSkipCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<TutorialStateEvent> event;
    Inject<IConfigurationModel> configurationModel;
    Inject<TutorialTimers> tutorialTimers;
};

// Presses the lobby's play for its current room, as the player would.
class TutorialJoinRoomCommand : public AbstractCommand {
public:
    void execute() override;
};

// The round goes eyes-down and the scripted card is dealt.
class TutorialShowBoughtCardsCommand : public AbstractCommand {
public:
    void execute() override;
};

// Calls the scripted ball of the event's ordinal (1 to 3) and completes its step once it has been seen.
class TutorialShowBingoBallCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<TutorialStateEvent> event;
    Inject<TutorialTimers> tutorialTimers;
};

// The player's own bingo, then the round's end.
class TutorialShowEOGCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IProfileModel> profileModel;
};

}  // namespace caldmere
