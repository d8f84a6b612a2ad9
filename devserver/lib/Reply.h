#pragma once
// The reply envelope: `_returnCode`, `_returnMessage`, `result`, `error` and, when there are any,
// `notifications`. The client counts most non-zero return codes as faults and retries them; a
// refusal that the player should see instead travels in `error` under return code 0.

#include "devserver/lib/Json.h"

namespace caldmere::devserver {

// The return codes this server gives.
namespace code {
inline constexpr int Ok = 0;
inline constexpr int Failed = -1;
inline constexpr int InvalidParameter = -3;
inline constexpr int InvalidFormat = -14;
inline constexpr int NoPermission = -15;
inline constexpr int InvalidUser = -100;
inline constexpr int UserNotExists = -104;
inline constexpr int EmptyToken = -107;
inline constexpr int EmptySession = -108;
inline constexpr int InvalidSession = -109;
inline constexpr int UsernameRenamed = -116;
inline constexpr int UsernameBadWords = -118;
}  // namespace code

namespace reply {
// A good reply carrying the result.
Json ok(Json result);
// A reply whose return code is the code; the client's fault path for all but a few codes.
Json failure(int code, const QString& message);
// Return code 0 with the code in `error`, and a result that may go with it.
Json refusal(int code, const QString& message, Json result = nullptr);
// The value of a call that is never answered.
inline Json none() { return Json(Json::value_t::discarded); }
inline bool isNone(const Json& reply) { return reply.is_discarded(); }
}  // namespace reply

}  // namespace caldmere::devserver
