/*
 * Routes one event to the script bridge: ADD_CALLBACK registers the callback under its name, and
 * any other type becomes a call with a two-element array, the type's text and then the parameters.
 */
#include "net/commands/ExternalInterfaceCommand.h"

#include "core/contracts/IScriptBridge.h"
#include "core/contracts/JavascriptAPI.h"

namespace caldmere {

void ExternalInterfaceCommand::execute() {
    AbstractCommand::execute();
    if (!event || !injector->hasMapping<IScriptBridge>()) return;
    const auto bridge = injector->get<IScriptBridge>();
    if (event->type() == ExternalInterfaceEvent::ADD_CALLBACK) {
        bridge->addCallback(event->callbackName, event->callback);
        return;
    }
    bridge->call(JavascriptAPI::VELKA_APP_FLASH_CALL, Json::array({toStd(event->type()), event->params}),
                 event->callback);
}

}  // namespace caldmere
