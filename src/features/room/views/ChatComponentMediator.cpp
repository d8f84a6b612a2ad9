/*
 * Wires the room's chat view to the event bus in both directions. Context listeners turn bus
 * events into calls on the view, and the view listener reacts to a line the player has sent.
 * Handlers check the view before using it, so an event that comes when there is none is dropped.
 */
#include "features/room/views/ChatComponentMediator.h"

#include "assets/PlatformInfo.h"
#include "core/config/TrackingEvents.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/SlotsEvent.h"

#include <QQuickWindow>

namespace caldmere {

// The view gets its clock, random source and publisher id before any listener is added, so they
// are in place for the first broadcast. The status request goes out last: an answer sent back at
// once already finds the three view-state listeners registered.
void ChatComponentMediator::initializeContextListeners() {
    if (view) view->setCollaborators(clock.shared(), random.shared(), configurationModel->publisherId());
    addContextListener(BingoStateEvent::EXITING_ROOM, [this](const EventPtr&) {
        if (view) view->clearChatMessages();
    });
    addContextListener(AMQPEvent::GAME_CHAT, [this](const EventPtr& event) {
        if (view) view->onGameChatMessage(event);
    });
    addContextListener(SlotsEvent::SHOW_BIG_WIN, [this](const EventPtr&) {
        if (view) view->onShowBigWin();
    });
    // Not ready and still initializing mean the same to the chat: the slot view counts as not
    // loaded until FULL_VIEW_READY.
    for (const QString& type : {SlotsEvent::VIEW_NOT_READY, SlotsEvent::VIEW_INITIALIZING})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->setIsSlotsGameViewLoaded(false);
        });
    addContextListener(SlotsEvent::FULL_VIEW_READY, [this](const EventPtr&) {
        if (view) view->setIsSlotsGameViewLoaded(true);
    });
    // A slot machine on screen answers with its status.
    eventDispatcher->dispatch(std::make_shared<SlotsEvent>(SlotsEvent::REQUEST_VIEW_STATUS));
}

void ChatComponentMediator::initializeViewListeners() {
    addViewListener(ChatComponent::CHAT_ENTRY, [this](const EventPtr&) {
        // Returning here also skips the tracking below, which goes through the view.
        if (!view) return;
        // The soft keyboard goes once the line is sent; on a desktop the input keeps the focus for
        // the next line.
        if (QQuickWindow* window = PlatformInfo::isMobile() ? view->window() : nullptr)
            if (QQuickItem* focused = window->activeFocusItem()) focused->setFocus(false);
        if (TrackingEvents::enabled) view->track(TrackingEvents::CHATTED);
    });
}

}  // namespace caldmere
