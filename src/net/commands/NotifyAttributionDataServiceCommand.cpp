/*
 * Reports the attribution while the local flag is unset, either at once when the wrapper already
 * knows the user or from a callback at login. Apart from the case with nothing to report, the flag
 * is set only in onResult, so a failed call leaves a later event free to try again.
 */
#include "net/commands/NotifyAttributionDataServiceCommand.h"

#include "assets/KochavaWrapper.h"
#include "assets/LSObject.h"
#include "net/commands/EventData.h"

namespace caldmere {

namespace {
bool registered() { return LSObject::instance().getObject(LSObject::REGISTERED_KOCHAVA).toBool(); }
void markRegistered() { LSObject::instance().add(LSObject::REGISTERED_KOCHAVA, true); }
}  // namespace

void NotifyAttributionDataServiceCommand::sendRequest() {
    if (registered()) return;
    // The event's text only decides whether there is anything to report; what is sent comes from
    // the wrapper. A JSON value that is not a string counts as no text.
    const auto* text = std::any_cast<QString>(&data());
    const auto* json = std::any_cast<Json>(&data());
    const bool hasText = text ? !text->isEmpty() : json && json->is_string() && !json->get<std::string>().empty();
    if (!hasText) {
        // Nothing to report on this installation: never try again.
        markRegistered();
        return;
    }
    const std::shared_ptr<KochavaWrapper> wrapper = KochavaWrapper::getInstance();
    if (!wrapper->attributionUser().isEmpty()) {
        send(wrapper->getAttribution(), wrapper->attributionUser());
        return;
    }
    // The wrapper holds the one waiting callback, and through it this command, until the login.
    wrapper->setUserLoginCallback(std::make_shared<const std::function<void(const QString&, const QString&)>>(
        keep([this](const QString& userId, const QString& attribution) { send(attribution, userId); })));
}

// Attribution comes first and the user second, while the login callback brings them the other way
// round. Both are QString, so the compiler would not notice a swap.
void NotifyAttributionDataServiceCommand::send(const QString& attribution, const QString& userId) {
    kochavaService->processClientSidePayload(requestId(), attribution, userId, resultHandler(), faultHandler());
}

void NotifyAttributionDataServiceCommand::onResult(const Json& reply) {
    markRegistered();
    AbstractServiceCommand::onResult(reply);
}

}  // namespace caldmere
