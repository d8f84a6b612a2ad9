/*
 * Sends the request to open chests and applies the answer to the keys and the round's user record.
 * During the tutorial no request is sent: a mock reply goes to the caller after a short delay.
 */
#include "features/rewards/commands/OpenChestsServiceCommand.h"

#include "core/records/JsonRead.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/UserVO.h"
#include "net/TutorialMocks.h"

namespace caldmere {

void OpenChestsServiceCommand::execute() {
    if (!configurationModel->tutorialEnabled()) {
        AbstractServiceCommand::execute();
        return;
    }
    // The tutorial's chest holds the coins its completion report paid, and spends no key.
    clock->defer(TUTORIAL_REPLY_MS, keep([this] {
                     // The reply goes straight to the event's handler and bypasses onResult()
                     // below, which is why no key is taken.
                     const Json reply = TutorialMocks::openChests();
                     if (serviceEvent && serviceEvent->onResult()) serviceEvent->onResult()(reply);
                 }));
}

void OpenChestsServiceCommand::sendRequest() {
    const Json& request = record();
    gameRoomService->openTreasureChests(
        requestId(), profileModel->userId(), loose::toText(request.value("roundId", Json(""))),
        jsonread::wholeNumber(request, "treasureChestCount"), resultHandler(), faultHandler());
}

void OpenChestsServiceCommand::onResult(const Json& reply) {
    const Json* result = jsonread::member(reply, "result");
    if (!result || !result->is_object()) {
        ServiceFault fault;
        fault.originalText = fault.text = QStringLiteral("The chests reply carries no result.");
        fault.errorId = -1;
        onFault(fault);
        return;
    }
    // The count comes from the request, not the reply: 5 keys and 3 chests leave 2. The
    // subtraction is done in 64 bits so it cannot overflow before the clamp.
    profileModel->setKeys(
        loose::clampToInt32(qint64(profileModel->keys()) - jsonread::wholeNumber(record(), "treasureChestCount")));
    profileModel->dispatchModelUpdated();
    if (const Json* user = jsonread::member(*result, "user"); user && user->is_object())
        if (const auto roundResult = gameRoomModel->roundResultDTO()) roundResult->setUserVO(makeVO<UserVO>(*user));
    // The base handler runs last, once the keys and the user record are updated.
    AbstractServiceCommand::onResult(reply);
}

}  // namespace caldmere
