// "BillboardService": the player's client-side billboards, each bound to the trigger that shows it,
// with one showcase billboard more in each list, the next in turn, so that a player who keeps
// coming back meets every action a billboard can have. And the giveaway a billboard hands out,
// claimed through "StoreService" "buyPackage", once per player and run.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

// The client's form of a billboard of the data file: the picture's path becomes its address, and
// the trigger, when given, its client event.
Json billboardRecord(const DevServer& server, const Json& entry, const QString& trigger) {
    const Json& picture = entry.value("picture", Json::object());
    Json record{{"name", entry.value("name", std::string())},
                {"image",
                 {{"url", jsonText(server.pictureUrl(QString::fromStdString(picture.value("path", std::string()))))},
                  {"width", picture.value("width", 0)},
                  {"height", picture.value("height", 0)}}},
                {"action", entry.value("action", Json::object())}};
    if (!trigger.isEmpty()) record["clientEvent"] = {{"eventName", jsonText(trigger)}};
    // An address below the server's own pages is written relative in the file.
    Json& item = record["action"]["item"];
    if (item.is_object() && item.value("page", false))
        item["value"] = jsonText(server.pictureUrl(QString::fromStdString(item.value("value", std::string()))));
    if (item.is_object()) item.erase("page");
    return record;
}

// [user id]
Json getClientsideBillboards(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    Json list = Json::array();
    if (!context.server().options().offerBillboards) return reply::ok(list);
    const GameData& data = context.data();
    for (const Json& entry : data.billboards)
        list.push_back(
            billboardRecord(context.server(), entry, QString::fromStdString(entry.value("trigger", std::string()))));
    if (!data.showcase.empty()) {
        int& served = context.server().billboards().listsServed[context.player().id];
        const Json& next = data.showcase[std::size_t(served) % data.showcase.size()];
        ++served;
        list.push_back(billboardRecord(context.server(), next, data.showcaseTrigger));
    }
    return reply::ok(list);
}

// [user id, package id as a number]: a giveaway of the billboards, once per player.
Json buyPackage(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const Json& number = context.parameter(1);
    if (!number.is_number_integer())
        return reply::failure(code::InvalidParameter, QStringLiteral("A package is named by its number."));
    const std::string wanted = std::to_string(number.get<qint64>());
    Json package;
    for (const Json& giveaway : context.data().giveaways)
        if (giveaway.value("id", std::string()) == wanted) package = giveaway;
    if (package.is_null()) return reply::failure(code::InvalidParameter, QStringLiteral("No such giveaway."));
    Account& account = context.player();
    const auto claim = std::make_pair(account.id, QString::fromStdString(wanted));
    auto& claimed = context.server().billboards().giveawaysClaimed;
    if (claimed.count(claim))
        return reply::refusal(code::Failed, QStringLiteral("This giveaway has been claimed already."));
    const Json& items = package.value("items", Json::object());
    account.coins += items.value("coins", 0);
    account.tokens += items.value("tokens", 0);
    account.keys += items.value("keys", 0);
    if (!context.store().save(account))
        return reply::failure(code::Failed, QStringLiteral("The account could not be saved."));
    claimed.insert(claim);
    return reply::ok(Json{{"user", userRecord(context, account)}});
}

}  // namespace

void addBillboardService(HandlerTable& table) {
    table.add(QStringLiteral("BillboardService"), QStringLiteral("getClientsideBillboards"), getClientsideBillboards);
    table.add(QStringLiteral("StoreService"), QStringLiteral("buyPackage"), buyPackage);
}

}  // namespace caldmere::devserver
