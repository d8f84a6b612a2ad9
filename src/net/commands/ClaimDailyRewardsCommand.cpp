/*
 * Runs two server calls in a row under one command. step_ tells sendRequest which of them to send,
 * so a repeat after a failure goes back to the current step alone. Control passes from
 * onClaimResult to fetchPrizeGame and ends in onGameResult, and each step leaves its reply or
 * fault in its own field for completion() to join.
 */
#include "net/commands/ClaimDailyRewardsCommand.h"

#include "core/events/BGameEvent.h"
#include "core/events/DPGEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/records/DailyBonusDTO.h"
#include "core/records/JsonRead.h"
#include "core/records/UserVO.h"

namespace caldmere {

void ClaimDailyRewardsCommand::sendRequest() {
    if (step_ == Step::PrizeGame) {
        fetchPrizeGame();
        return;
    }
    profileService->claimDailyBonus(requestId(), profileModel->userId(), keep(&ClaimDailyRewardsCommand::onClaimResult),
                                    faultHandler());
}

// The fault is kept under the step it belongs to, before the base handles it. A later good reply
// of the same step overwrites it, so completion() then carries the reply.
void ClaimDailyRewardsCommand::onFault(const ServiceFault& fault) {
    if (step_ == Step::Claim)
        bonusReply_ = faultRecord(fault);
    else
        gameReply_ = faultRecord(fault);
    AbstractServiceCommand::onFault(fault);
}

void ClaimDailyRewardsCommand::onClaimResult(const Json& reply) {
    bonusReply_ = reply;
    const Json* result = jsonread::present(reply, "result");
    // A claim counts as refused when it has no result, or when its error has a non-empty message
    // or a code other than 0. An empty message with code 0 beside a result still passes.
    bool refused = !result;
    if (const Json* error = jsonread::present(reply, "error")) {
        const Json* message = jsonread::member(*error, "message");
        refused =
            refused || (message && !loose::toText(*message).isEmpty()) || jsonread::wholeNumber(*error, "code") != 0;
    }
    if (!refused) {
        const auto bonus = makeDTO<DailyBonusDTO>(*result);
        // The record under "next" goes into the model, while the popup below shows the bonus just
        // claimed.
        if (const Json* next = jsonread::present(*result, "next"))
            dailyBonusModel->parseDTO(makeDTO<DailyBonusDTO>(*next));
        if (bonus->isReady)
            dispatch(std::make_shared<DailyBonusEvent>(
                DailyBonusEvent::DISPLAY_POPUP,
                DailyBonusEvent::PopupData{bonus, profileModel->isPlatinumSubscriber()}));
        sessionModel->setSecondsTillDailyBonus(bonus->nextTime);
        sessionModel->setDailyBonusAmount(bonus->nextAmount);
        sessionModel->dispatchModelUpdated();
        if (const Json* user = jsonread::present(*result, "user"); user && user->is_object())
            dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, makeVO<UserVO>(*user)));
    }
    // The claim is done, good or refused; from here on only the prize game is repeated.
    if (!dpgModel) {
        // gameReply_ was never filled on this path, so "dpg" reaches the caller as null.
        AbstractServiceCommand::onResult(completion());
        return;
    }
    // The step must change before the fetch: a fault of the fetch would otherwise be filed as the
    // claim's, and a repeat would send the claim again. The count starts over so that failed claim
    // attempts do not use up those of the prize game.
    step_ = Step::PrizeGame;
    retryCount = 0;
    fetchPrizeGame();
}

// Runs as the initializer of dpgModel, so the mapping is looked up once, when the command is
// created.
std::shared_ptr<IDPGModel> ClaimDailyRewardsCommand::optionalDpgModel() {
    Injector* injector = Injector::current();
    return findMapped<IDPGModel>(injector);
}

void ClaimDailyRewardsCommand::fetchPrizeGame() {
    dispatchServiceEvent(ServiceEvent::DPG_GET_GAME, std::any(), keep(&ClaimDailyRewardsCommand::onGameResult),
                         keep([this](const ServiceFault& fault) {
                             onFault(fault);
                             return QString();
                         }));
}

void ClaimDailyRewardsCommand::onGameResult(const Json& reply) {
    gameReply_ = reply;
    // dpgModel needs no null test here, since this step is entered only after onClaimResult has
    // found it. The test reads the model's state, not the reply in hand.
    if (dpgModel->freeGameAllowed() && !dpgModel->firstOpenDuringSession())
        dispatch(std::make_shared<DPGEvent>(DPGEvent::DISPLAY_POPUP));
    AbstractServiceCommand::onResult(completion());
}

Json ClaimDailyRewardsCommand::faultRecord(const ServiceFault& fault) {
    return Json{{"type", toStd(fault.type)},
                {"text", toStd(fault.text)},
                {"errorId", fault.errorId},
                {"originalText", toStd(fault.originalText)}};
}

}  // namespace caldmere
