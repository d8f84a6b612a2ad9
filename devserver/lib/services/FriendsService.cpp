// The social side: "ProfileService" friends, online friends, inbox, invitations and giftable
// power-ups; "GiftService" with the gift catalogue, gifts sent through Facebook's request dialog and
// accepting a received gift; "FeedpostService" with the template of a gift request. Every Facebook
// player is the Facebook friend of every other, and each also has the Facebook friends of
// gifts.json, who do not play. A friend can be gifted once a day by each player.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

#include <algorithm>

namespace caldmere::devserver {

namespace {

const QString Profile = QStringLiteral("ProfileService");
const QString Gifts = QStringLiteral("GiftService");
const QString Feedposts = QStringLiteral("FeedpostService");
constexpr qint64 DayMs = 24LL * 3600 * 1000;
// As Facebook's request dialog, one request reaches at most this many friends.
constexpr std::size_t MaxRecipients = 50;

Json notSaved() { return reply::failure(code::Failed, QStringLiteral("The account could not be saved.")); }
Json noFacebook() { return reply::failure(code::NoPermission, QStringLiteral("Only a Facebook player has friends.")); }

bool isFacebook(const Account& account) { return account.kind == Account::Kind::Facebook; }

bool canGift(CallContext& context, const QString& facebookId) {
    return !context.store().giftedSince(context.player().id, facebookId, context.now() - DayMs);
}

// The other Facebook players, highest level first.
std::vector<Account> friendsWhoPlay(CallContext& context) {
    std::vector<Account> friends;
    for (Account& account : context.store().facebookAccounts())
        if (account.id != context.player().id) friends.push_back(std::move(account));
    std::stable_sort(friends.begin(), friends.end(), [](const Account& a, const Account& b) { return a.xp > b.xp; });
    return friends;
}

bool isOnline(CallContext& context, const Account& account) {
    return context.now() - context.store().lastSeen(account.id) <= OnlineWindowMs;
}

Json friendRecord(CallContext& context, const Account& account) {
    return {{"id", jsonText(account.idText())},
            {"name", jsonText(account.name)},
            {"facebookId", jsonText(account.facebookId)},
            {"avatarUrl", jsonText(context.server().pictureUrl(avatarPicture(account.avatarId)))},
            {"level", context.data().levelFor(account.xp)},
            {"canGift", canGift(context, account.facebookId)},
            {"online", isOnline(context, account)}};
}

// Every gift definition by id: the catalogue, the thank-you gifts inside it and the power-ups.
const Json* giftDefinition(const GameData& data, const QString& id) {
    for (const Json* list : {&data.gifts, &data.powerUpGifts}) {
        for (const Json& gift : *list) {
            if (textOf(gift.value("id", Json())) == id) return &gift;
            const auto thanks = gift.find("thankYouGift");
            if (thanks != gift.end() && textOf(thanks->value("id", Json())) == id) return &*thanks;
        }
    }
    return nullptr;
}

// A sendable gift: one of the catalogue or a giftable power-up; thank-you gifts go only with thanks.
bool isSendable(const GameData& data, const QString& id) {
    for (const Json* list : {&data.gifts, &data.powerUpGifts})
        for (const Json& gift : *list)
            if (textOf(gift.value("id", Json())) == id) return true;
    return false;
}

bool isFacebookFriend(CallContext& context, const QString& facebookId) {
    if (facebookId.isEmpty() || facebookId == context.player().facebookId) return false;
    for (const Json& entry : context.data().facebookFriends)
        if (textOf(entry.value("id", Json())) == facebookId) return true;
    const auto account = context.store().byFacebookId(facebookId);
    return account && isFacebook(*account);
}

QString giftSummary(const Json& gift) { return textOf(gift.value("name", Json())); }

// Puts a received gift into the account; what it is worth is the server's to say.
void credit(Account& account, const Json& gift) {
    const Json items = gift.value("items", Json::object());
    if (!items.is_object()) return;
    account.tokens += int(integerOf(items.value("tokens", Json())));
    account.coins += int(integerOf(items.value("coins", Json())));
    account.keys += int(integerOf(items.value("keys", Json())));
    const qint64 powerUps = integerOf(items.value("powerUps", Json()));
    if (powerUps > 0) {
        const std::string kind = std::to_string(integerOf(gift.value("effect", Json()), 1010));
        account.powerUps[kind] = integerOf(account.powerUps.value(kind, Json())) + powerUps;
    }
}

// Leaves a message in the recipient's inbox and tells the recipient at the next call.
bool deliver(CallContext& context, const Account& recipient, const QString& giftId, const QString& type) {
    InboxEntry entry;
    entry.recipientId = recipient.id;
    entry.senderId = context.player().id;
    entry.giftId = giftId;
    entry.type = type;
    entry.createdAt = context.now();
    if (!context.store().addMessage(entry)) return false;
    context.server().notifyPlayer(recipient.id, Json{{"type", "new-inbox-message"}, {"data", Json::object()}});
    return true;
}

// ProfileService ------------------------------------------------------------------------------

// [user id] or [user id, limit]: the friends who play (at most `limit` of them when given) and the
// Facebook friends who do not.
Json getFriends(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    Json inApp = Json::array();
    Json social = Json::array();
    if (isFacebook(context.player())) {
        const qint64 limit = integerOf(context.parameter(1));
        for (const Account& account : friendsWhoPlay(context)) {
            if (limit > 0 && qint64(inApp.size()) >= limit) break;
            inApp.push_back(friendRecord(context, account));
        }
        const QStringList invited = context.store().invites(context.player().id);
        for (const Json& entry : context.data().facebookFriends) {
            const QString id = textOf(entry.value("id", Json()));
            social.push_back({{"id", jsonText(id)},
                              {"name", entry.value("name", Json(""))},
                              {"avatarUrl", jsonText(context.server().pictureUrl(
                                                avatarPicture(int(integerOf(entry.value("avatar", Json()), 1)))))},
                              {"canGift", canGift(context, id)},
                              {"invited", invited.contains(id)}});
        }
    }
    return reply::ok({{"inAppFriends", std::move(inApp)}, {"socialNetworkFriends", std::move(social)}});
}

// [user id]: the user ids of the friends who play and were seen lately.
Json getOnlineFriendIds(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    Json ids = Json::array();
    if (isFacebook(context.player()))
        for (const Account& account : friendsWhoPlay(context))
            if (isOnline(context, account)) ids.push_back(jsonText(account.idText()));
    return reply::ok(std::move(ids));
}

// [user id]: the inbox, oldest first.
Json getMessages(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    Json list = Json::array();
    for (const InboxEntry& entry : context.store().messages(context.player().id)) {
        const Json* gift = giftDefinition(context.data(), entry.giftId);
        const auto sender = context.store().account(entry.senderId);
        if (!gift || !sender) continue;
        const bool thanks = entry.type == QLatin1String("received-thank-you-gift");
        const QString text = thanks ? QStringLiteral("%1 thanks you with %2!").arg(sender->name, giftSummary(*gift))
                                    : QStringLiteral("%1 sent you %2!").arg(sender->name, giftSummary(*gift));
        Json giftRecord = *gift;
        if (thanks) giftRecord["canGiftBack"] = false;
        list.push_back({{"id", jsonText(QString::number(entry.id))},
                        {"giftId", jsonText(QString::number(entry.id))},
                        {"type", jsonText(entry.type)},
                        {"text", jsonText(text)},
                        {"canGift", canGift(context, sender->facebookId)},
                        {"gift", std::move(giftRecord)},
                        {"sender", friendRecord(context, *sender)}});
    }
    return reply::ok(std::move(list));
}

// [Facebook ids, Facebook request id]: the friends invited by one request.
Json registerFriendInvites(CallContext& context) {
    if (!isFacebook(context.player())) return noFacebook();
    const Json& ids = context.parameter(0);
    if (!ids.is_array() || ids.empty() || ids.size() > MaxRecipients || textOf(context.parameter(1)).isEmpty())
        return reply::failure(code::InvalidParameter, QStringLiteral("No invitation."));
    int recorded = 0;
    for (const Json& id : ids) {
        const QString facebookId = textOf(id);
        if (!isFacebookFriend(context, facebookId)) continue;
        context.store().recordInvite(context.player().id, facebookId);
        ++recorded;
    }
    return reply::ok({{"registered", recorded}});
}

// [user id]: the power-ups that can be gifted.
Json getPowerups(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    return reply::ok(context.data().powerUpGifts);
}

// GiftService ---------------------------------------------------------------------------------

Json getGifts(CallContext& context) { return reply::ok(context.data().gifts); }

// [gift id, recipients' Facebook ids, Facebook request id, user id]: a request that the dialog sent.
// Friends who play find the gift in their inbox; every recipient is gifted for the day.
Json sendByExternalIds(CallContext& context) {
    if (!context.isOwnId(context.parameter(3))) return CallContext::notYours();
    if (!isFacebook(context.player())) return noFacebook();
    const QString giftId = textOf(context.parameter(0));
    if (!isSendable(context.data(), giftId))
        return reply::failure(code::InvalidParameter, QStringLiteral("No such gift."));
    const Json& recipients = context.parameter(1);
    if (!recipients.is_array() || recipients.empty() || recipients.size() > MaxRecipients)
        return reply::failure(code::InvalidParameter, QStringLiteral("Between 1 and 50 recipients."));
    if (textOf(context.parameter(2)).isEmpty())
        return reply::failure(code::InvalidParameter, QStringLiteral("No Facebook request."));
    Json sent = Json::array();
    for (const Json& id : recipients) {
        const QString facebookId = textOf(id);
        if (!isFacebookFriend(context, facebookId) || !canGift(context, facebookId)) continue;
        context.store().recordGift(context.player().id, facebookId, context.now());
        if (const auto account = context.store().byFacebookId(facebookId))
            if (!deliver(context, *account, giftId, QStringLiteral("received-gift"))) return notSaved();
        sent.push_back(jsonText(facebookId));
    }
    return reply::ok({{"sent", std::move(sent)}});
}

// Takes the message, credits its gift and gives the player's record; thanks too when asked.
Json acceptMessage(CallContext& context, bool thank) {
    const qint64 id = integerOf(context.parameter(0));
    if (thank && textOf(context.parameter(1)).isEmpty())
        return reply::failure(code::InvalidParameter, QStringLiteral("No Facebook request."));
    const auto entry = id > 0 ? context.store().takeMessage(id, context.player().id) : std::nullopt;
    if (!entry) return reply::failure(code::InvalidParameter, QStringLiteral("No such message."));
    const Json* gift = giftDefinition(context.data(), entry->giftId);
    Account& account = context.player();
    if (gift) credit(account, *gift);
    if (!context.store().save(account)) return notSaved();
    if (thank && gift && entry->type != QLatin1String("received-thank-you-gift")) {
        const auto thanks = gift->find("thankYouGift");
        const auto sender = context.store().account(entry->senderId);
        if (thanks != gift->end() && sender)
            if (!deliver(context, *sender, textOf(thanks->value("id", Json())),
                         QStringLiteral("received-thank-you-gift")))
                return notSaved();
    }
    return reply::ok({{"user", userRecord(context, account)}});
}

// [message's gift id]
Json accept(CallContext& context) { return acceptMessage(context, false); }
// [message's gift id, the thank-you dialog's Facebook request id]
Json acceptAndThank(CallContext& context) { return acceptMessage(context, true); }

// FeedpostService -----------------------------------------------------------------------------

// [feed-post key, user id]: the post that asks friends for a gift.
Json registerFeedpost(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    if (!isFacebook(context.player())) return noFacebook();
    const QString key = textOf(context.parameter(0));
    const auto found = context.data().feedposts.find(key.toStdString());
    if (key.isEmpty() || found == context.data().feedposts.end())
        return reply::failure(code::InvalidParameter, QStringLiteral("No such feed post."));
    const Json& post = *found;
    const QString link = context.server().options().publicUrl;
    return reply::ok({{"key", jsonText(key)},
                      {"name", post.value("name", Json(""))},
                      {"caption", post.value("caption", Json(""))},
                      {"description", post.value("description", Json(""))},
                      {"button_text", post.value("button_text", Json(""))},
                      {"image_url", jsonText(context.server().pictureUrl(textOf(post.value("picture", Json()))))},
                      {"link", jsonText(link)},
                      {"sender_fb_id", jsonText(context.player().facebookId)},
                      {"sender_name", jsonText(context.player().name)},
                      {"unique_id", jsonText(QStringLiteral("%1-%2").arg(context.player().id).arg(context.now()))}});
}

}  // namespace

void addFriendsService(HandlerTable& table) {
    table.add(Profile, QStringLiteral("getFriends"), getFriends);
    table.add(Profile, QStringLiteral("getOnlineFriendIds"), getOnlineFriendIds);
    table.add(Profile, QStringLiteral("getMessages"), getMessages);
    table.add(Profile, QStringLiteral("registerFriendInvites"), registerFriendInvites);
    table.add(Profile, QStringLiteral("getPowerups"), getPowerups);
    table.add(Gifts, QStringLiteral("getGifts"), getGifts);
    table.add(Gifts, QStringLiteral("sendByExternalIds"), sendByExternalIds);
    // Shaped like sendByExternalIds; the client of this build does not call it.
    table.add(Gifts, QStringLiteral("send"), sendByExternalIds);
    table.add(Gifts, QStringLiteral("accept"), accept);
    table.add(Gifts, QStringLiteral("acceptAndThank"), acceptAndThank);
    table.add(Feedposts, QStringLiteral("registerFeedpost"), registerFeedpost);
}

}  // namespace caldmere::devserver
