#pragma once
// Gifts: sending through Facebook's request dialogs in batches of 50, confirming each sent batch to
// the server, asking friends for a gift with a feed post, accepting a received gift with or
// without a thank-you gift, and loading the catalogue and the giftable power-ups.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IGiftService.h"
#include "core/contracts/IPowerupModel.h"
#include "net/commands/AbstractServiceCommand.h"

#include <deque>

namespace caldmere {

class GiftDTO;
class InboxMessageDTO;

// "sendGift": {recipientsFbIds, giftType}. One dialog per batch, the next opened from inside the
// previous one's answer; each sent batch is confirmed by itself. Not repeated.
class SendGiftServiceCommand : public AbstractCommand {
public:
    static constexpr qint32 MAX_FRIENDS_PER_REQUEST = 50;

    void execute() override;

    // The dialog's text for a gift selector (bundle "social"); empty for an unknown one.
    static QString messageKeyFor(const QString& selector);
    // The ids cut into comma-joined batches of at most 50.
    static std::deque<QString> batchesOf(const QString& recipients);

private:
    void showNext();
    void onDialogAnswer(const Json& answer);

    InjectEvent<ServiceEvent> serviceEvent;
    Inject<IFacebookService> facebookService;
    Inject<IFriendsModel> friendsModel;
    Inject<IPowerupModel> powerupModel;

    QString giftId_, openGraphId_, message_;
    std::deque<QString> batches_;
};

// "notifySuccessFBSendGift": {giftId, recipients, fbRequestId}. The recipients leave the giftable
// friends before the call.
class NotifySuccessFBSendGiftServiceCommand : public AbstractServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IGiftService> giftService;
    Inject<IFriendsModel> friendsModel;
};

// "requestGift": the feed-post key. Not repeated.
class RequestGiftServiceCommand : public AbstractServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

private:
    void onPosted(const Json& answer);

    Inject<IFeedpostService> feedpostService;
    Inject<IFacebookService> facebookService;
    Inject<IFriendsModel> friendsModel;
};

// Takes the player's record of an accepting answer into the profile.
class AcceptingCommand : public AbstractServiceCommand {
protected:
    void applyUser(const Json& reply);
    std::shared_ptr<InboxMessageDTO> message() const;
};

// "acceptGift": the inbox message.
class AcceptGiftServiceCommand : public AcceptingCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IGiftService> giftService;
};

// "acceptGiftAndThank": the inbox message. The thank-you dialog first; only a sent one accepts.
class AcceptGiftAndThankServiceCommand : public AcceptingCommand {
public:
    void execute() override;

    // The thank-you text's key (bundle "social") by message type and received gift type.
    static QString messageKeyFor(const QString& messageType, const QString& giftType);

private:
    void onDialogAnswer(const Json& answer);

    Inject<IFacebookService> facebookService;
    QString text_;
};

// "notifySuccessAcceptAndSendGift": {messageId, fbRequestId}.
class NotifySuccessAcceptAndThankGiftServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IGiftService> giftService;
};

class ProcessGetGiftsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IFriendsModel> friendsModel;
};

class ProcessGetGiftablePowerupsCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IFriendsModel> friendsModel;
    Inject<IPowerupModel> powerupModel;
};

}  // namespace caldmere
