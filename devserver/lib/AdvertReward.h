#pragma once
// The advert networks' reward callback: when a player has watched a rewarded video to the end, the
// network's own server tells the game server, which pays the player's rate of tokens per video
// (the "tokensPerCompletedVideo" of player.json), once per event:
//   GET /adverts/reward?user_id=ID&event_id=EVENT   -> {"credited": TOKENS}, or {"credited": 0,
//                                                      "repeat": true} for an event paid before
// A missing id is 400 and an unknown player 404. The amount a network names is not trusted.

#include "devserver/lib/Facebook.h"

#include <QUrlQuery>

namespace caldmere::devserver::adverts {

inline const QString RewardPath = QStringLiteral("/adverts/reward");

facebook::Answer reward(DevServer& server, const QUrlQuery& query);

}  // namespace caldmere::devserver::adverts
