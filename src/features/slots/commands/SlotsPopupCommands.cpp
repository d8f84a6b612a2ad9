#include "features/slots/commands/SlotsPopupCommands.h"

#include "core/events/TutorialStateEvent.h"
#include "core/records/GameRoomVO.h"
#include "core/records/UserVO.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

namespace {
// The results popup that is shown or waits in the queue, if any.
TournamentResultsPopup* waitingResults(const PopupQueue& queue) {
    if (auto* shown = dynamic_cast<TournamentResultsPopup*>(queue.currentPopup())) return shown;
    for (const PopupCollection* list : {&queue.activePopups(), &queue.passivePopups(), &queue.deferredPopups()})
        for (IPopup* popup : *list->items())
            if (auto* results = dynamic_cast<TournamentResultsPopup*>(popup)) return results;
    return nullptr;
}
}  // namespace

void TournamentResultsPopupCommand::execute() {
    record_ = event->recordAs<UserFinishedTournamentDTO>();
    // The queue keeps one results popup: a second would be dropped with its balances. The
    // profile is asked for again instead, so the player's coins and tokens still come right.
    if (TournamentResultsPopup* waiting = waitingResults(*popupQueue)) {
        AbstractCommand::execute();
        log(QStringLiteral("execute"), QStringLiteral("results already waiting; the profile is reloaded"));
        // The waiting popup's user record is older than the server's balances now.
        waiting->setSuperseded(true);
        dispatchServiceEvent(
            ServiceEvent::GET_PROFILE, {}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
        return;
    }
    PopupCommand::execute();
}

void TournamentResultsPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setData(record_);
    popup()->setIsActive(true);
    popup()->setFooter(lobbyModel->inClassicSlotsLobby());
}

void TournamentResultsPopupCommand::onClose() {
    // The balances change only now, to the user record's values (not added to them). A later
    // result made that record stale: the server's balances are asked for instead.
    if (popup() && popup()->superseded()) {
        dispatchServiceEvent(
            ServiceEvent::GET_PROFILE, {}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
    } else if (record_ && record_->user) {
        profileModel->setCoin(record_->user->coins);
        profileModel->setToken(record_->user->tokens);
        profileModel->dispatchModelUpdated();
    }
    PopupCommand::onClose();
}

void SlotsPayoutsPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    const GameRoomPtr machine = lobbyModel->currentCasinoGame();
    popup()->setPayoutImageUrl(machine ? machine->paytableImageUrl : QString());
    popup()->setIsActive(true);
    // The slots tutorial takes the opening as the end of its current step.
    if (configurationModel->slotsTutorialEnabled())
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED));
}

}  // namespace caldmere
