#include "features/startup/commands/GuestCommands.h"

#include "assets/LSObject.h"
#include "core/contracts/IStartupManager.h"
#include "core/models/AbstractModel.h"
#include "core/records/JsonRead.h"
#include "core/util/Model.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "features/startup/views/GuestLoginEvent.h"

namespace caldmere {

void RegisterAsGuestLoginCommand::execute() {
    AbstractCommand::execute();
    if (!event) return;
    startupManager->beginBingoLoginAsGuest(event->userName, event->avatarID);
    backgroundExecution->setEnabled(true);
}

void CheckGuestCredentialsCommand::execute() {
    // The device-id extension answers on a later turn of the clock, and a first launch asks for the
    // login screen before that: the check waits for the answer. A device that answers no id has none.
    if (Model::deviceId().isNull()) return waitForDeviceId();
    check();
}

void CheckGuestCredentialsCommand::waitForDeviceId() {
    // Held by itself until the id comes; the process-wide dispatcher holds only a weak reference.
    self_ = std::static_pointer_cast<CheckGuestCredentialsCommand>(shared_from_this());
    std::weak_ptr<CheckGuestCredentialsCommand> weak = self_;
    deviceIdWait_ = Model::staticEventDispatcher().on<PropertyChangeEvent>(
        PropertyChangeEvent::PROPERTY_CHANGE, [weak](const std::shared_ptr<PropertyChangeEvent>& change) {
            const auto command = weak.lock();
            if (!command || change->property != QLatin1String("deviceId") || Model::deviceId().isNull()) return;
            command->deviceIdWait_.reset();
            command->self_.reset();
            // A context torn down meanwhile has no login service left to ask.
            if (!command->eventDispatcher->closed()) command->check();
        });
}

void CheckGuestCredentialsCommand::check() {
    if (Model::deviceId().isEmpty()) return;
    if (LSObject::instance().getObject(LSObject::DEVICE_ID_CHECKED).toBool()) return;
    // One attempt: a failure waits for the next login screen.
    retryMaxAttempts = 1;
    AbstractRetryCallCommand::execute();
}

void CheckGuestCredentialsCommand::sendRequest() {
    loginService->getAccountForDeviceID(requestId(), resultHandler(), faultHandler());
}

void CheckGuestCredentialsCommand::onResult(const Json& reply) {
    AbstractRetryCallCommand::onResult(reply);
    LSObject& store = LSObject::instance();
    store.add(LSObject::DEVICE_ID_CHECKED, true);
    QString name;
    if (reply.is_object()) {
        if (const auto userName = reply.find("userName"); userName != reply.end() && userName->is_string())
            name = loose::toText(*userName);
        if (name.isEmpty())
            if (const auto result = reply.find("result"); result != reply.end() && result->is_object())
                // A name is text (or a number); a structure or a flag names no account.
                if (const auto user = result->find("user");
                    user != result->end() && (user->is_string() || user->is_number()))
                    name = loose::toText(*user);
    }
    if (!name.isEmpty()) {
        // The reply carries no avatar: the first one until the next guest login says otherwise.
        store.add(LSObject::GUEST_USER,
                  QVariantMap{{QStringLiteral("userName"), name}, {QStringLiteral("avatarId"), 1}});
        store.add(LSObject::GUEST_USER_HAS_HISTORY, true);
    } else if (reply.is_object()) {
        if (const auto error = reply.find("error"); error != reply.end() && error->is_object())
            log(QStringLiteral("getAccount"), loose::toText(error->value("message", Json(""))));
    }
}

// The call layer has sent it to the remote log already.
void CheckGuestCredentialsCommand::onFault(const ServiceFault& fault) { log(QStringLiteral("onFault()"), fault.text); }

}  // namespace caldmere
