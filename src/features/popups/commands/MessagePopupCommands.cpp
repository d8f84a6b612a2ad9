#include "features/popups/commands/MessagePopupCommands.h"

#include "assets/ResourceManager.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

void ErrorPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setTitle(BundleText{QStringLiteral("popups"), QStringLiteral("error_popup_title"), {}});
    // The askers attach an error; a plain text is taken as the message too, anything else leaves it empty.
    QString text;
    if (event) {
        if (const auto* error = event->dataAs<UncaughtError>())
            text = error->message;
        else if (const auto* plain = event->dataAs<QString>())
            text = *plain;
    }
    popup()->setBodyText(text);
    // No mediator serves this popup: it takes the bus and the models here.
    popup()->injectFrom(Injector::require());
}

}  // namespace caldmere
