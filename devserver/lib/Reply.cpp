/*
 * Builds the reply envelopes as new objects, moving the result in.
 */
#include "devserver/lib/Reply.h"

namespace caldmere::devserver::reply {

// A good reply has a null message and no `error` key, unlike the other two.
Json ok(Json result) {
    Json reply = Json::object();
    reply["_returnCode"] = code::Ok;
    reply["_returnMessage"] = nullptr;
    reply["result"] = std::move(result);
    return reply;
}

Json failure(int returnCode, const QString& message) {
    Json reply = Json::object();
    reply["_returnCode"] = returnCode;
    reply["_returnMessage"] = jsonText(message);
    reply["result"] = nullptr;
    reply["error"] = {{"code", returnCode}, {"message", jsonText(message)}};
    return reply;
}

// refusal(-116, ...) gives `_returnCode` 0 and error.code -116, so the code must be read from
// `error`.
Json refusal(int errorCode, const QString& message, Json result) {
    Json reply = Json::object();
    reply["_returnCode"] = code::Ok;
    reply["_returnMessage"] = jsonText(message);
    reply["result"] = std::move(result);
    reply["error"] = {{"code", errorCode}, {"message", jsonText(message)}};
    return reply;
}

}  // namespace caldmere::devserver::reply
