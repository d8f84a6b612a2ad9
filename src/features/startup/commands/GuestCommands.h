#pragma once
// The guest account: a new guest from the registration popup, and the once-per-device look-up of
// an account that the server already holds for this device.

#include "core/contracts/ILoginService.h"
#include "net/commands/AbstractRetryCallCommand.h"

namespace caldmere {

class GuestLoginEvent;
class IStartupManager;
class MobileBackgroundExecutionManager;

// On "requestNewGuestAccount": the game-server guest login with the chosen name and avatar.
class RegisterAsGuestLoginCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<GuestLoginEvent> event;
    Inject<IStartupManager> startupManager;
    Inject<MobileBackgroundExecutionManager> backgroundExecution;
};

// On "check_device_id": asks once per installation whether the device already has an account; a
// named one becomes the stored guest (avatar 1), so that the guest button logs in to it at once.
// A failure leaves no trace and the look-up runs again at the next login screen. Asked before the
// device id has come, it waits for it.
class CheckGuestCredentialsCommand : public AbstractRetryCallCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;
    void onFault(const ServiceFault& fault) override;

private:
    void waitForDeviceId();
    void check();

    Inject<ILoginService> loginService;
    std::shared_ptr<CheckGuestCredentialsCommand> self_;
    Subscription deviceIdWait_;
};

}  // namespace caldmere
