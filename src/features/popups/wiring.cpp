#include "features/popups/Wiring.h"

#include "core/events/BGameEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/StartupEvent.h"
#include "features/popups/commands/MessagePopupCommands.h"
#include "features/popups/commands/WelcomePopupCommand.h"
#include "features/popups/views/Mediators.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::popups {

void mapPopupEvent(CommandMap& commandMap) {
    commandMap.map<ErrorPopupCommand>(BGameEvent::SHOW_ERROR_POPUP);
    commandMap.map<LearnMorePopupCommand>(LobbyEvent::SHOW_LEARN_MORE);
}

void mapMobileEvent(CommandMap& commandMap) { commandMap.map<WelcomePopupCommand>(StartupEvent::SHOW_WELCOME_POPUP); }

void mapAlert(MediatorMap& mediatorMap) { mediatorMap.map<AlertPopupComponent, AlertPopupComponentMediator>(); }

void mapLobby(MediatorMap& mediatorMap) { mediatorMap.map<LearnMorePopupComponent, LearnMorePopupComponentMediator>(); }

}  // namespace caldmere::popups
