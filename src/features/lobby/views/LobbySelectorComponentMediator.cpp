/*
 * Calls for a repaint of the lobby tabs on lobby events, and on phones with classic slots hides
 * and restores them around a slot machine.
 */
#include "features/lobby/views/LobbySelectorComponentMediator.h"

#include "core/config/BuildConstants.h"
#include "core/events/BGameEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/SlotsEvent.h"
#include "features/lobby/views/LobbySelectorComponent.h"

namespace caldmere {

void LobbySelectorComponentMediator::initializeContextListeners() {
    addContextListener(LobbyEvent::LOBBY_CHANGE, [this](const EventPtr&) {
        if (view) view->onLobbyChange();
    });
    // The lobby the list opens on rests lit from the first lobby on, before any change.
    addContextListener(ModelUpdateEvent::LOBBY_MODEL, [this](const EventPtr&) {
        if (view) view->onLobbyChange();
    });
    // Paints once at registration, for a lobby model that was filled before these listeners
    // existed.
    if (view) view->onLobbyChange();
    if (!AbstractSkinnableComponent::isPhone() || !BuildConstants::current().isClassicSlotsEnabled) return;
    addContextListener(SlotsEvent::CONNECTING, [this](const EventPtr&) {
        if (!view) return;
        view->setVisible(false);
        hiddenForSlots_ = true;
    });
    addContextListener(BGameEvent::NAVIGATION_BACK, [this](const EventPtr&) {
        // The flag ties the return to the hiding done above: a back navigation with no slot
        // machine opened before it leaves the tabs' visibility alone.
        if (!view || !hiddenForSlots_) return;
        view->setVisible(true);
        hiddenForSlots_ = false;
    });
}

}  // namespace caldmere
