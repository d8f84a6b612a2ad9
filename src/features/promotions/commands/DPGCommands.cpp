/*
 * Runs the daily prize game from loading through the spin to the payout, with the shared game
 * model carrying state from one command to the next. DPGPlayCommand asks for a spin through a
 * service event; the service command sends it, retries it and stores the winner and the new user
 * record in the model. The reply then reaches DPGPlayCommand, which takes over the allowances and
 * announces the reward. The profile's balances change only later, when the winnings command copies
 * the stored user record into it.
 */
#include "features/promotions/commands/DPGCommands.h"

#include "core/contracts/IFacebookService.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/models/DailyPrizeCollection.h"
#include "core/records/DailyPrizeDTO.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/UserVO.h"
#include "features/promotions/models/DPGStates.h"

namespace caldmere {

namespace dpgReply {

// A missing, null or zero code counts as success, and `result` must then be an object. The pointer
// leads into the reply, so it must not outlive it.
const Json* result(const Json& reply) {
    if (!reply.is_object()) return nullptr;
    if (const auto code = reply.find("_returnCode");
        code != reply.end() && !code->is_null() && loose::toNumber(*code) != 0)
        return nullptr;
    const auto found = reply.find("result");
    return found != reply.end() && found->is_object() ? &*found : nullptr;
}

ServiceFault faultOf(const Json& reply) {
    ServiceFault fault;
    // value() falls back to its default only when the key is missing; a key present with null
    // comes back as null, which is why code and message are both tested for it. A reply that is no
    // object ends as error 0 with the default text.
    const Json code = reply.is_object() ? reply.value("_returnCode", Json(0)) : Json(0);
    fault.errorId = code.is_null() ? 0 : loose::toInt32(loose::toNumber(code));
    const Json message = reply.is_object() ? reply.value("_returnMessage", Json()) : Json();
    fault.originalText = message.is_null() ? QStringLiteral("The reply holds no result.") : loose::toText(message);
    fault.text = fault.originalText;
    return fault;
}

}  // namespace dpgReply

void DPGGetGameServiceCommand::sendRequest() {
    dpgService->getGame(requestId(), profileModel->userId(), resultHandler(), faultHandler());
}

void DPGGetGameServiceCommand::onResult(const Json& reply) {
    const Json* result = dpgReply::result(reply);
    // A reply that arrives without a usable result takes the same path as a call that failed.
    if (!result) return onFault(dpgReply::faultOf(reply));
    dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::DPG_GAME_LOADED, *result));
    AbstractServiceCommand::onResult(reply);
}

void DPGPlayServiceCommand::execute() {
    retryMaxAttempts = MAX_ATTEMPTS;
    retryDelaySeconds = FIRST_DELAY_SECONDS;
    // Captured once, before the first attempt. sendRequest sets both allowances to false, so
    // reading them again on a retry would lose what the player had.
    freeBefore_ = dpgModel->freeGameAllowed();
    paidBefore_ = dpgModel->paidGameAllowed();
    AbstractServiceCommand::execute();
}

void DPGPlayServiceCommand::sendRequest() {
    // Repeated for each attempt, because onFault lifts the freeze after every failure.
    profileModel->setIsModelUpdateFrozen(true);
    // A negative day is raised to 0 before the cast; -1 would otherwise become 4294967295.
    dpgService->play(requestId(), profileModel->userId(), quint32(std::max(0, dpgModel->day())), resultHandler(),
                     faultHandler());
    dpgModel->setFreeGameAllowed(false);
    dpgModel->setPaidGameAllowed(false);
}

bool DPGPlayServiceCommand::attemptRetry() {
    // The step is added before the base class schedules the retry, so the starting 0.25 gives a
    // first wait of 0.5 s.
    retryDelaySeconds += DELAY_STEP_SECONDS;
    return AbstractServiceCommand::attemptRetry();
}

void DPGPlayServiceCommand::onFault(const ServiceFault& fault) {
    if (answered_) return;
    profileModel->setIsModelUpdateFrozen(false);
    // With four attempts allowed, a retryCount of 3 gives 3 + 1 = 4 and ends the spin; at 0, 1 or
    // 2 the allowances stay down for the next attempt.
    if (retryCount + 1 >= retryMaxAttempts) {
        // The last attempt failed: the server took no spin, so the player keeps it.
        answered_ = true;
        dpgModel->setFreeGameAllowed(freeBefore_);
        dpgModel->setPaidGameAllowed(paidBefore_);
    }
    AbstractServiceCommand::onFault(fault);
}

void DPGPlayServiceCommand::onResult(const Json& reply) {
    // Attempts can overlap when an early one answers late; the first usable answer settles the
    // spin and later replies or faults are ignored.
    if (answered_) return;
    const Json* result = dpgReply::result(reply);
    if (!result) return onFault(dpgReply::faultOf(reply));
    // Set only after a result is found, since onFault returns at once when it is up and an error
    // reply would then never be retried.
    answered_ = true;
    profileModel->setIsModelUpdateFrozen(false);
    // The model must hold the prize and user record before the base class passes the reply on,
    // because the requester announces the reward from there.
    applyAnswer(*result);
    AbstractServiceCommand::onResult(reply);
}

void DPGPlayServiceCommand::applyAnswer(const Json& result) {
    const Json prizeRecord = result.value("prize", Json::object());
    const Json prizeId = prizeRecord.is_object() ? prizeRecord.value("id", Json()) : Json();
    const auto prizes = dpgModel->prizeCollection();
    std::shared_ptr<DailyPrizeDTO> prize;
    // The winner is the model's own record with the same id, not one built from the reply. With no
    // collection, no id or no match it stays null, and the game's state is logged instead.
    if (prizes && !prizeId.is_null()) prize = prizes->getItemByKey(QStringLiteral("id"), prizeId);
    if (!prize) {
        Json collection = Json::array();
        if (prizes)
            for (auto it = prizes->items()->rbegin(); it != prizes->items()->rend(); ++it)
                if (*it)
                    collection.push_back(Json{{"id", toStd((*it)->id)},
                                              {"items", (*it)->items},
                                              {"index", (*it)->index},
                                              {"level", (*it)->level}});
        const Json state{{"winning", prizeRecord}, {"collection", collection}};
        rlog(PRIZE_NOT_FOUND, Json{{"dpgState", state.dump()}});
        // No winner to show: the wheel must not celebrate an earlier spin's prize.
        dpgModel->setWinningPrize(nullptr);
    } else {
        dpgModel->setWinningPrize(prize);
    }
    // Stored even when the prize was not found, so the new balances can still reach the profile.
    dpgModel->setUpdatedUserVO(makeVO<UserVO>(result.value("user", Json::object())));
    if (prize && profileModel->isFacebookUser())
        if (auto facebook = findMapped<IFacebookService>()) facebook->dpgOpenGraph(prize->id);
}

void DPGPlayCommand::execute() {
    AbstractCommand::execute();
    dispatchServiceEvent(ServiceEvent::DPG_PLAY, Json::object(), keep(&DPGPlayCommand::onResult),
                         keep([this](const ServiceFault& fault) { return onFault(fault); }));
}

void DPGPlayCommand::onResult(const Json& reply) {
    const Json* result = dpgReply::result(reply);
    if (!result) return;
    // Without a status record the allowances stay as the service command left them, both free and
    // paid off. Inside a status record, a missing allowance counts as false.
    if (const auto status = result->find("status"); status != result->end() && status->is_object()) {
        dpgModel->setFreeGameAllowed(loose::toBoolean(status->value("freeGameAllowed", Json(false))));
        dpgModel->setSubscriptionGameAllowed(loose::toBoolean(status->value("subscriptionGameAllowed", Json(false))));
        dpgModel->setPaidGameAllowed(loose::toBoolean(status->value("paidGameAllowed", Json(false))));
    }
    dispatch(std::make_shared<DPGEvent>(DPGEvent::SPIN_REWARD_RECEIVED,
                                        makeVO<UserVO>(result->value("user", Json::object()))));
}

QString DPGPlayCommand::onFault(const ServiceFault& fault) {
    Q_UNUSED(fault);
    dpgModel->setState(DPGStates::ERROR);
    return PLAY_FAILED;
}

void DPGReBuyCommand::execute() {
    AbstractCommand::execute();
    // Set before the purchase is asked for, so that an outcome arriving at once is not overwritten
    // by PURCHASING.
    dpgModel->setState(DPGStates::PURCHASING);
    if (!dpgModel->paidEntryPackage()) {
        // Nothing to buy (the game never loaded): straight back, rather than a popup stuck purchasing.
        dpgModel->setState(DPGStates::RE_BUY);
        return;
    }
    dpgService->rebuy(dpgModel->paidEntryPackage(), keep(&DPGReBuyCommand::onResult), keep([this](const ServiceFault&) {
                          // A failed purchase leaves the popup able to try again or close.
                          dpgModel->setState(DPGStates::RE_BUY);
                          return QString();
                      }));
}

void DPGReBuyCommand::onResult(const Json& outcome) {
    // Only the exact success text under "status" counts; a missing or different status, or an
    // outcome that is no object, returns to RE_BUY.
    const bool bought = outcome.is_object() && outcome.value("status", Json()) == Json(toStd(PURCHASE_SUCCEEDED));
    if (!bought) return dpgModel->setState(DPGStates::RE_BUY);
    // Raised before the state changes, so whatever reacts to SPINNING already finds the paid spin
    // allowed.
    dpgModel->setPaidGameAllowed(true);
    dpgModel->setState(DPGStates::SPINNING);
}

void DPGUpdateModelWithWinningsCommand::execute() {
    AbstractCommand::execute();
    const auto user = dpgModel->updatedUserVO();
    if (!user) return;
    // Balances are replaced, not added to: a profile with 100 coins and a record with 150 ends at
    // 150, and running this twice changes nothing more. The update is announced once all three are
    // set, so listeners do not see a mix of old and new.
    profile->setCoin(user->coins);
    profile->setToken(user->tokens);
    profile->setKeys(user->keys);
    profile->dispatchModelUpdated();
    const auto prize = dpgModel->winningPrize();
    if (prize && prize->powerups() > 0 && user->powerups) powerupModel->updateWith(user->powerups);
}

}  // namespace caldmere
