/*
 * Credits a player with the server's token rate for a watched video and reports the sum as JSON.
 */
#include "devserver/lib/AdvertReward.h"

#include "devserver/lib/DevServer.h"

namespace caldmere::devserver::adverts {

facebook::Answer reward(DevServer& server, const QUrlQuery& query) {
    const QString userId = query.queryItemValue(QStringLiteral("user_id"));
    const QString eventId = query.queryItemValue(QStringLiteral("event_id"));
    bool numeric = false;
    const qint64 id = userId.toLongLong(&numeric);
    // toLongLong clears numeric for empty text as well as for "7x", so a missing user_id is
    // refused here too.
    if (!numeric || eventId.isEmpty()) return {400, Json{{"error", "user_id and event_id are required"}}};
    // The player is looked up before the event is recorded, so a 404 does not use the event up.
    auto account = server.store().account(id);
    if (!account) return {404, Json{{"error", "no such player"}}};
    // A network repeats a callback it heard no answer to: the event pays once.
    if (!server.rewardedVideoEvents().insert(eventId).second) return {200, Json{{"credited", 0}, {"repeat", true}}};
    const int tokens = server.data().tokensPerCompletedVideo;
    account->tokens += tokens;
    server.store().save(*account);
    return {200, Json{{"credited", tokens}}};
}

}  // namespace caldmere::devserver::adverts
