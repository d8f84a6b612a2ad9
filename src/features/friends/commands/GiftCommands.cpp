/*
 * Runs the gift exchange between Facebook's dialogs, the game server and the models. Sending and
 * thanking open a dialog first and, once it was sent, raise a second service event that confirms
 * it to the server; asking for a gift goes the other way, registering the post with the server
 * before posting it. The requester's callbacks are passed along these steps, so success is
 * reported at the end of the chain. The last two commands load gift lists into the friends and
 * power-up models.
 */
#include "features/friends/commands/GiftCommands.h"

#include "assets/ResourceManager.h"
#include "core/contracts/GiftServiceAPI.h"
#include "core/events/BGameEvent.h"
#include "core/models/FriendsCollection.h"
#include "core/models/GiftsCollection.h"
#include "core/records/FacebookFeedpostDTO.h"
#include "core/records/GiftDTO.h"
#include "core/records/InboxMessageDTO.h"
#include "core/records/JsonRead.h"
#include "core/records/UserVO.h"
#include "net/commands/EventData.h"

namespace caldmere {

namespace {
const QString SOCIAL = QStringLiteral("social");

// A field that is not present reads as an empty string, so callers can pass optional fields on
// unchecked.
QString textOf(const Json& record, const char* key) {
    const Json* value = jsonread::present(record, key);
    return value ? loose::toText(*value) : QString();
}

// An empty key skips the lookup, so a gift without a key gets a dialog with an empty message.
QString socialText(const QString& key) {
    return key.isEmpty() ? QString() : ResourceManager::getInstance().getString(SOCIAL, key);
}

// A dialog that was not sent answers with its error; callers take it for a fault.
std::optional<ServiceFault> dialogFault(const Json& answer) {
    const Json* code = jsonread::present(answer, "error_code");
    const Json* message = jsonread::present(answer, "error_message");
    // One of the two fields is enough for a fault, and a missing code then counts as 0. A code of
    // 5 with the message "closed" gives the text "Facebook dialog: 5 closed".
    if (!code && !message) return std::nullopt;
    ServiceFault fault;
    fault.type = QStringLiteral("facebookDialog");
    fault.errorId = code ? loose::toInt32(loose::toNumber(*code)) : 0;
    fault.originalText = message ? loose::toText(*message) : QString();
    fault.text =
        QStringLiteral("Facebook dialog: ") + QString::number(fault.errorId) + QLatin1Char(' ') + fault.originalText;
    return fault;
}

// Null and anything but an array give an empty list, so the result of a lookup can be passed
// straight in.
QStringList textsOf(const Json* list) {
    QStringList out;
    if (list && list->is_array())
        for (const Json& entry : *list) out << loose::toText(entry);
    return out;
}
}  // namespace

// Sending --------------------------------------------------------------------------------------

QString SendGiftServiceCommand::messageKeyFor(const QString& selector) {
    if (selector == GiftDTO::TOKEN_GIFT) return QStringLiteral("send_token_message");
    if (selector == GiftDTO::COIN_GIFT) return QStringLiteral("send_coin_message");
    // A selector can also be the number of a power-up's effect, as execute shows. These three
    // numbers share the general power-up text; a number not named here ends with the empty key.
    if (selector == GiftDTO::POWERUP_GIFT || selector == QLatin1String("1010") || selector == QLatin1String("1013") ||
        selector == QLatin1String("1014"))
        return QStringLiteral("send_power_up_message");
    if (selector == GiftDTO::KEY_GIFT) return QStringLiteral("send_chest_message");
    return QString();
}

// 120 ids give batches of 50, 50 and 20. Splitting an empty string yields one empty part, so empty
// input gives one empty batch rather than none.
std::deque<QString> SendGiftServiceCommand::batchesOf(const QString& recipients) {
    const QStringList ids = recipients.split(u',');
    std::deque<QString> batches;
    for (qsizetype start = 0; start < ids.size(); start += MAX_FRIENDS_PER_REQUEST)
        batches.push_back(ids.mid(start, MAX_FRIENDS_PER_REQUEST).join(u','));
    return batches;
}

void SendGiftServiceCommand::execute() {
    AbstractCommand::execute();
    if (!serviceEvent) return;
    const Json* request = serviceEvent->record();
    // A named object, so that both arms of the conditional below are lvalues and the reference
    // binds without a copy. Without a record the fields then read as empty.
    const Json empty = Json::object();
    const Json& data = request ? *request : empty;
    const QString selector = textOf(data, "giftType");
    // The catalogue is searched by type first. Failing that, the selector is compared with the
    // effect of each giftable power-up, so "1010" finds the gift whose effect is 1010.
    std::shared_ptr<GiftDTO> gift = friendsModel->giftsCollection()->getGiftByType(selector);
    if (!gift)
        for (const auto& candidate : powerupModel->gifts())
            if (candidate && !selector.isEmpty() && QString::number(candidate->effect) == selector) {
                gift = candidate;
                break;
            }
    if (!gift) {
        log(QStringLiteral("no gift for"), selector);
        return;
    }
    // Kept in members because the answer of each dialog needs them again, long after the lookup.
    giftId_ = gift->id;
    openGraphId_ = gift->openGraphId;
    message_ = socialText(messageKeyFor(selector));
    batches_ = batchesOf(textOf(data, "recipientsFbIds"));
    showNext();
}

void SendGiftServiceCommand::showNext() {
    if (batches_.empty()) return;
    // The batch leaves the queue before its dialog opens. Should the answer come at once, the
    // nested showNext takes the following batch and not this one again.
    const QString batch = batches_.front();
    batches_.pop_front();
    facebookService->sendGift(batch, openGraphId_, message_,
                              keep([this](const Json& answer) { onDialogAnswer(answer); }));
}

// Settles one batch apart from the rest: with three batches, a fault in the second is reported
// while the first and third can still be confirmed. The requester's callbacks may therefore run
// several times for one send.
void SendGiftServiceCommand::onDialogAnswer(const Json& answer) {
    // The next dialog opens whatever this one's outcome.
    showNext();
    if (const auto fault = dialogFault(answer)) {
        const QString text = serviceEvent->onFault()(*fault);
        rlog(text.isEmpty() ? fault->text : text, ServiceFault(*fault));
        return;
    }
    // The recipients confirmed are those named by the answer, not those of the batch. An answer
    // without "to" gives an empty array.
    const Json* to = jsonread::present(answer, "to");
    Json recipients = Json::array();
    for (const QString& id : textsOf(to)) recipients.push_back(toStd(id));
    // NotifySuccessFBSendGiftServiceCommand reads these same three keys, so a change of name has
    // to be made in both places.
    const Json data{
        {"giftId", toStd(giftId_)}, {"recipients", recipients}, {"fbRequestId", toStd(textOf(answer, "request"))}};
    // The requester hears of success from the server's reply to this event, not from the dialog.
    dispatchServiceEvent(ServiceEvent::NOTIFY_SUCCESS_FB_SEND_GIFT, data,
                         keep([this](const Json& reply) { serviceEvent->onResult()(reply); }),
                         keep([this](const ServiceFault& fault) { return serviceEvent->onFault()(fault); }));
}

void NotifySuccessFBSendGiftServiceCommand::execute() {
    const QStringList recipients = textsOf(jsonread::present(record(), "recipients"));
    auto giftable = friendsModel->giftableFriends();
    for (const QString& id : recipients) {
        // A friend who plays is known by the Facebook id; one who does not has it as the id.
        for (const auto& entry : giftable->friends())
            if (entry && (entry->facebookId == id || (!entry->inAppFriend && entry->id == id)))
                giftable->removeItem(entry);
        // The friend stays in the general list but is marked, which keeps it in step with the
        // giftable list.
        for (const auto& entry : friendsModel->friends())
            if (entry->facebookId == id) entry->setCanGift(false);
    }
    // The lists are changed above and not in sendRequest, so a repeated request would not touch
    // them again.
    AbstractServiceCommand::execute();
}

void NotifySuccessFBSendGiftServiceCommand::sendRequest() {
    const Json& data = record();
    giftService->sendGiftByFbId(requestId(), textOf(data, "giftId"), textsOf(jsonread::present(data, "recipients")),
                                textOf(data, "fbRequestId"), profileModel->userId(), resultHandler(), faultHandler());
}

void NotifySuccessFBSendGiftServiceCommand::onResult(const Json& reply) { AbstractServiceCommand::onResult(reply); }

// Requesting -----------------------------------------------------------------------------------

void RequestGiftServiceCommand::execute() {
    // The profile's flag goes down before the call starts; the friends model's flag follows once
    // the post has succeeded.
    profileModel->setCanRequestGifts(false);
    // Has to be set before the base class starts the call.
    retryMaxAttempts = 1;
    AbstractServiceCommand::execute();
}

void RequestGiftServiceCommand::sendRequest() {
    // The event's data is the key itself and not a record, so it is turned into text as a whole.
    feedpostService->registerFeedpost(requestId(), eventdata::toText(data()), profileModel->userId(), resultHandler(),
                                      faultHandler());
}

void RequestGiftServiceCommand::onResult(const Json& reply) {
    // Goes to the retry base directly, past AbstractServiceCommand::onResult, which would already
    // answer the requester. The requester has to wait for onPosted.
    AbstractRetryCallCommand::onResult(reply);
    // A reply without a result gives a DTO made from an empty object, and the post is still
    // attempted.
    const Json* result = jsonread::present(reply, "result");
    facebookService->requestGift(makeDTO<FacebookFeedpostDTO>(result ? *result : Json::object()),
                                 keep([this](const Json& answer) { onPosted(answer); }));
}

void RequestGiftServiceCommand::onPosted(const Json& answer) {
    // A non-empty id marks a successful post. Without one a fault is built here with errorId -1,
    // as the answer's own error fields are not read.
    if (!textOf(answer, "id").isEmpty()) {
        friendsModel->setIsRequestGiftEnabled(false);
        serviceEvent->onResult()(answer);
        return;
    }
    ServiceFault fault;
    fault.errorId = -1;
    fault.originalText = QStringLiteral("The gift request was not posted.");
    fault.text = QStringLiteral("Facebook[me/feed]: ") + fault.originalText;
    const QString text = serviceEvent->onFault()(fault);
    rlog(text.isEmpty() ? fault.text : text, fault);
}

// Accepting ------------------------------------------------------------------------------------

std::shared_ptr<InboxMessageDTO> AcceptingCommand::message() const {
    // Null when there is no event, so callers have to check.
    return serviceEvent ? recordIn<InboxMessageDTO>(serviceEvent->data()) : nullptr;
}

// Looks for result.user; if it is missing or not an object, the profile stays as it is. The new
// record travels as an event instead of being written to the profile model here.
void AcceptingCommand::applyUser(const Json& reply) {
    const Json* result = jsonread::present(reply, "result");
    const Json* user = result ? jsonread::present(*result, "user") : nullptr;
    if (!user || !user->is_object()) return;
    dispatch(std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, makeVO<UserVO>(*user)));
}

void AcceptGiftServiceCommand::sendRequest() {
    const auto msg = message();
    giftService->acceptGift(requestId(), msg ? msg->giftId : QString(), resultHandler(), faultHandler());
}

void AcceptGiftServiceCommand::onResult(const Json& reply) {
    // The profile update goes out before the base class answers the requester, so the requester's
    // callback comes after it.
    applyUser(reply);
    AcceptingCommand::onResult(reply);
}

// Some pairs have no text: a coin gift that had been requested falls through both levels to the
// empty key, and the dialog's message is then empty.
QString AcceptGiftAndThankServiceCommand::messageKeyFor(const QString& messageType, const QString& giftType) {
    if (messageType == InboxMessageDTO::TYPE_RECEIVED_GIFT) {
        if (giftType == GiftDTO::TOKEN_GIFT) return QStringLiteral("send_back_token_gift");
        if (giftType == GiftDTO::COIN_GIFT) return QStringLiteral("send_back_coin_gift");
        if (giftType == GiftDTO::KEY_GIFT) return QStringLiteral("send_back_key_gift");
        if (giftType == GiftDTO::POWERUP_GIFT) return QStringLiteral("send_back_power_up_gift");
    } else if (messageType == InboxMessageDTO::TYPE_RECEIVED_REQUESTED_GIFT) {
        if (giftType == GiftDTO::KEY_GIFT) return QStringLiteral("send_back_requested_key");
        if (giftType == GiftDTO::POWERUP_GIFT) return QStringLiteral("send_back_requested_power_up");
    } else if (messageType == InboxMessageDTO::TYPE_INVITATION_GIFT) {
        if (giftType == GiftDTO::TOKEN_GIFT) return QStringLiteral("send_back_invitation_token_gift");
        if (giftType == GiftDTO::COIN_GIFT) return QStringLiteral("send_back_invitation_coin_gift");
    }
    return QString();
}

void AcceptGiftAndThankServiceCommand::execute() {
    // Skips the service base's execute, because the dialog comes first and the server call is left
    // to the command behind the event raised in onDialogAnswer.
    AbstractCommand::execute();
    const auto msg = message();
    // Thanking needs the received gift, its sender and the thank-you gift attached to that gift;
    // if one is missing, no dialog opens.
    if (!msg || !msg->giftDTO || !msg->senderDTO || !msg->giftDTO->thankYouGiftDTO) return;
    text_ = socialText(messageKeyFor(msg->type, msg->giftDTO->giftType));
    facebookService->sendGift(msg->senderDTO->facebookId, msg->giftDTO->thankYouGiftDTO->openGraphId, text_,
                              keep([this](const Json& answer) { onDialogAnswer(answer); }));
}

void AcceptGiftAndThankServiceCommand::onDialogAnswer(const Json& answer) {
    if (const auto fault = dialogFault(answer)) {
        const QString text = serviceEvent->onFault()(*fault);
        rlog(text.isEmpty() ? fault->text : text, ServiceFault(*fault));
        return;
    }
    // The message was checked in execute before the dialog opened. Its giftId is what the server
    // call takes as messageId.
    const Json data{{"messageId", toStd(message()->giftId)}, {"fbRequestId", toStd(textOf(answer, "request"))}};
    // The confirming command passes the reply on without touching the profile, so the player's
    // record is applied here, ahead of the requester's callback.
    dispatchServiceEvent(ServiceEvent::NOTIFY_SUCCESS_ACCEPT_AND_SEND_GIFT, data, keep([this](const Json& reply) {
                             applyUser(reply);
                             serviceEvent->onResult()(reply);
                         }),
                         keep([this](const ServiceFault& fault) { return serviceEvent->onFault()(fault); }));
}

void NotifySuccessAcceptAndThankGiftServiceCommand::sendRequest() {
    const Json& data = record();
    giftService->acceptGiftAndThank(requestId(), textOf(data, "messageId"), textOf(data, "fbRequestId"),
                                    resultHandler(), faultHandler());
}

void NotifySuccessAcceptAndThankGiftServiceCommand::onResult(const Json& reply) {
    AbstractServiceCommand::onResult(reply);
}

// Catalogues -----------------------------------------------------------------------------------

void ProcessGetGiftsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const Json* list = std::any_cast<Json>(&data());
    // An answer that is not a list leaves the collection as it was; otherwise its gifts are added
    // to those already there.
    if (!list || !list->is_array()) return;
    for (const Json& entry : *list) friendsModel->giftsCollection()->addGift(makeDTO<GiftDTO>(entry));
}

void ProcessGetGiftablePowerupsCommand::execute() {
    AbstractServiceResultCommand::execute();
    QList<std::shared_ptr<GiftDTO>> gifts;
    const Json* list = std::any_cast<Json>(&data());
    if (list && list->is_array()) {
        for (const Json& entry : *list) {
            auto gift = makeDTO<GiftDTO>(entry);
            // The same object is shared by the power-up model's list and, if requestable, the
            // friends model's collection, so a change made through one shows in the other.
            gifts.append(gift);
            if (gift->isRequestable) friendsModel->giftsCollection()->setRequestablePowerUp(gift);
        }
    }
    // Runs without a list too, so such an answer empties the giftable power-ups, unlike the
    // catalogue command above, which returns early.
    powerupModel->setGifts(std::move(gifts));
}

}  // namespace caldmere
