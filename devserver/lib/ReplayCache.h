#pragma once
// The replies already given, so that a retry, which repeats its request, is answered again without
// acting again. Only the very same request is answered again: the same session, method, id and
// parameters. A new call that happens to reuse an id (a restarted client, another device) is acted
// on. Entries live for a minute: retries come within seconds.

#include "devserver/lib/Call.h"

#include <deque>
#include <map>
#include <optional>

namespace caldmere::devserver {

class ReplayCache {
public:
    static constexpr qint64 LifetimeMs = 60 * 1000;
    static constexpr std::size_t MaxEntries = 4096;

    // Calls without an id (0) cannot be told apart from new ones and are never replayed.
    static bool replayable(const Call& call);

    std::optional<Json> find(const Call& call, qint64 now);
    void store(const Call& call, const Json& reply, qint64 now);

private:
    static QString keyOf(const Call& call);
    void expire(qint64 now);

    struct Entry {
        Json reply;
        qint64 at;
    };
    std::map<QString, Entry> entries_;
    std::deque<std::pair<qint64, QString>> order_;  // oldest first
};

}  // namespace caldmere::devserver
