#pragma once
// The commands of the application's life in the background: the wiring of the background
// time-out, the automatic re-login after it, and the wake lock. They are not recorded as the last
// executed command.

#include "framework/Command.h"

namespace caldmere {

class Facebook;
class IStartupManager;
class IStartupSequenceModel;
class LastLoginStore;
class MobileBackgroundExecutionManager;
class MobileFacebookSessionManager;
class PopupQueue;
class WakeLockStatus;

// On the initialize event: hands the background manager the bus and its time-out handling.
class BeginBackgroundMonitoringCommand : public Command {
public:
    void execute() override;

private:
    Inject<MobileBackgroundExecutionManager> backgroundExecution;
    Inject<IStartupSequenceModel> startupSequence;
    Inject<PopupQueue> popupQueue;
    Inject<LastLoginStore> lastLogin;
};

// On every activation: after an implicit logout, logs in again the way the player last did.
class AutoLoginCommand : public Command {
public:
    void execute() override;

private:
    Inject<IStartupManager> startupManager;
    Inject<LastLoginStore> lastLogin;
    Inject<MobileFacebookSessionManager> facebookSession;
};

// On the wake-lock request and removal.
class WakeLockChangeCommand : public Command {
public:
    void execute() override;

private:
    InjectEvent<Event> event;
    Inject<WakeLockStatus> wakeLockStatus;
};

}  // namespace caldmere
