#include "features/lobby/views/LobbyComponentMediator.h"

#include "core/events/BGameEvent.h"
#include "core/events/CityEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TutorialEvent.h"
#include "features/lobby/views/LobbyComponent.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

void LobbyComponentMediator::initializeContextListeners() {
    // The first-run play hint shows the pointer once a run.
    showPlay_ = eventDispatcher->on(TutorialEvent::SHOW_PLAY, [this](const EventPtr&) {
        if (view) view->setTutorialVisible(true);
        showPlay_ = Subscription();
    });
    addContextListener(LobbyEvent::LOBBY_CHANGE, [this](const EventPtr&) {
        if (view) view->onLobbyChange();
    });
    addContextListener(CityEvent::CHANGE_COMPLETE, [this](const EventPtr&) {
        if (view) view->onCityChangeComplete();
    });
    addContextListener(BGameEvent::ACTIVATE_FRIENDS_FUNCTIONALITY, [this](const EventPtr& event) {
        const auto* game = dynamic_cast<const AbstractEvent*>(event.get());
        const bool* on = game ? game->dataAs<bool>() : nullptr;
        if (view) view->enabledFriendsFunction(on && *on);
    });
    addContextListener(StartupEvent::LOGOUT_AND_RESET, [this](const EventPtr&) { listenForSession(); });
    if (view) {
        // A lobby list that never came sends the player back to the login screen; the next
        // login asks again. A popup of that login (its daily bonus) would cover the screen and
        // leave its buttons dead: it closes, and those still waiting are dropped.
        view->onLobbiesFailed = [this] {
            listenForSession();
            if (injector->hasMapping<PopupQueue>()) injector->get<PopupQueue>()->closeActivePopupAndEmptyQueue(false);
            dispatch(std::make_shared<StartupEvent>(StartupEvent::REQUEST_LOGIN_INTERFACE));
        };
    }
    listenForSession();
}

void LobbyComponentMediator::listenForSession() {
    session_ = eventDispatcher->on<ModelUpdateEvent>(ModelUpdateEvent::SESSION_MODEL,
                                                     [this](const std::shared_ptr<ModelUpdateEvent>& event) {
                                                         if (!event->modelIsValid() || !view) return;
                                                         session_ = Subscription();
                                                         view->loadLobbies();
                                                     });
}

}  // namespace caldmere
