#pragma once
// The close of the start-up road: the start-up service success, the completion that enters the
// loaded state once per run, and the first-run hints stepped one by one.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IStartupSequenceModel.h"

namespace caldmere::startup {

// On "StartupEvent::startupManagerFinished": both essential loads are in.
class StartupManagerFinishedCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IStartupSequenceModel> startupSequenceModel;
};

// On "StartupSequenceModel::complete", once per run: the sounds, the music package, the asset
// loader, the three main symbol libraries and the loaded state.
class StartupSequenceCompleteCommand : public AbstractCommand {
public:
    void execute() override;
    static inline bool alreadyExecuted = false;

private:
    void loadMusic();
    void musicLoadCompleteHandler();

    Inject<IConfigurationModel> configurationModel;
    Inject<Injector> injector;
};

// On "TutorialEvent::stepCompleted": posts the next first-run hint and moves the hint state on.
class TutorialCommand : public AbstractCommand {
public:
    void execute() override;
    // The hint event of the current state, or empty at the end.
    QString getNextStep() const;

private:
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere::startup
