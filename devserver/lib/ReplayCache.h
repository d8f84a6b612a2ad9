#pragma once
// The replies already given, so that a retry, which repeats the request id, is answered again
// without acting again. Keyed by session, method and id; calls made before login have no session
// and are keyed by their parameters too. Entries live for a minute: retries come within seconds.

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
