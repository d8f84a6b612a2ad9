/*
 * Decides between three ways back from the room model and the round state, after hiding the main
 * view's components. Two of them just dispatch an event. The third asks the player first, and on a
 * yes resets the room and card models before telling the server.
 */
#include "features/lobby/commands/NavigationBackCommand.h"

#include "assets/ResourceManager.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/LobbyEvent.h"
#include "ui/MainViewManager.h"
#include "ui/popups/PopupComponent.h"

namespace caldmere {

void NavigationBackCommand::execute() {
    AbstractCommand::execute();
    MainViewManager::hideMainViewComponents();
    // Kept in a member because leaveRound() runs from the popup's callback, after execute() has
    // returned.
    gameRoomModel_ = findMapped<IGameRoomModel>();
    // A missing room model counts as being outside a room.
    if (!gameRoomModel_ || !gameRoomModel_->inGameRoom()) {
        dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, LobbyEvent::LOBBY_NORMAL));
        return;
    }
    if (gameRoomModel_->cardsPlaying() > 0 &&
        bingoStateModel->currentState() == BingoStateEvent::ROUND_RUNNING_WITH_CARDS) {
        confirmLeavingRound();
        return;
    }
    dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
}

void NavigationBackCommand::confirmLeavingRound() {
    PopupComponent* dialog = PopupComponent::instance();
    if (!dialog) return;
    dialog->openGenericContinuePopup(
        BundleText{QStringLiteral("game"), QStringLiteral("exit_room_command_please_confirm"), {}},
        BundleText{QStringLiteral("game"), QStringLiteral("exit_room_command_are_you_sure"), {}},
        keep([this] { leaveRound(); }), true);
}

void NavigationBackCommand::leaveRound() {
    // The id is read before clear(), then put back so that the model still names the room. The
    // exit request needs it as well.
    const QString roomId = gameRoomModel_->roomId();
    gameRoomModel_->clear();
    gameRoomModel_->setRoomId(roomId);
    gameRoomModel_->setInGameRoom(true);
    gameRoomModel_->dispatchModelUpdated();
    if (auto cards = findMapped<IGameCardsModel>()) cards->reset();
    gameRoomModel_->setCardsPlaying(0);
    gameRoomModel_->setBoughtCards(false);
    gameRoomModel_->setHasBoughtCards(false);
    gameRoomModel_->setDisablePurchasing(false);
    gameRoomModel_->setCurrentPlace(0);
    gameRoomModel_->disablePowerUps();
    gameRoomModel_->setCardsCache(nullptr);
    // The state reads connecting while the exit request is out. The reply moves it to CONNECTED
    // first and then asks for the purchase state.
    dispatchStateChange(BingoStateEvent::GAME_CONNECTING);
    dispatchServiceEvent(ServiceEvent::EXIT_GAME, roomId, keep([this](const Json&) {
                             dispatchStateChange(BingoStateEvent::CONNECTED);
                             dispatch(std::make_shared<BGameEvent>(BGameEvent::BACK_TO_PURCHASE_STATE));
                         }),
                         keep([](const ServiceFault&) { return QString(); }));
}

}  // namespace caldmere
