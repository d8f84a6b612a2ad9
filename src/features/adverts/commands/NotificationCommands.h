#pragma once
// Local notifications are cancelled at start and scheduled at exit; push registers at start. Plain
// commands: none is recorded as the last command executed.

#include "framework/Command.h"
#include "framework/Injector.h"
#include "platform/extensions/Notifications.h"

namespace caldmere {

class Settings;

class CancelLocalNotificationsCommand : public Command {
public:
    void execute() override;
};

class SetupLocalNotificationsCommand : public Command {
public:
    void execute() override;
};

// The push service's build settings.
struct GameThriveSettings {
    static inline QString appId;
    static inline QString projectNumber;
    static inline bool enabled = true;
    static void useSettings(const Settings& settings);
};

class InitializeGameThriveCommand : public Command {
public:
    void execute() override;

private:
    InjectOptional<PushNotifications> push;
};

}  // namespace caldmere
