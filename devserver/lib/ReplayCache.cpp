/*
 * Keeps each reply in a map under a key made from the whole request, with a queue of the same keys
 * in the order they were stored. Both lookup and storing first or finally drop old entries from
 * the queue's front, so no timer is needed.
 */
#include "devserver/lib/ReplayCache.h"

namespace caldmere::devserver {

bool ReplayCache::replayable(const Call& call) {
    return !(call.id.is_number() && call.id == 0) && !(call.id.is_string() && call.id.get<std::string>().empty());
}

QString ReplayCache::keyOf(const Call& call) {
    return call.sessionId + QLatin1Char('\n') + call.name() + QLatin1Char('\n') + qText(call.id.dump()) +
           QLatin1Char('\n') + qText(call.parameters.dump());
}

void ReplayCache::expire(qint64 now) {
    while (!order_.empty() && (order_.front().first + LifetimeMs <= now || order_.size() > MaxEntries)) {
        const auto it = entries_.find(order_.front().second);
        // Storing a key again leaves its older queue entry behind; comparing times keeps that
        // entry from erasing the later reply.
        if (it != entries_.end() && it->second.at == order_.front().first) entries_.erase(it);
        order_.pop_front();
    }
}

std::optional<Json> ReplayCache::find(const Call& call, qint64 now) {
    if (!replayable(call)) return std::nullopt;
    expire(now);
    const auto it = entries_.find(keyOf(call));
    if (it == entries_.end()) return std::nullopt;
    return it->second.reply;
}

void ReplayCache::store(const Call& call, const Json& reply, qint64 now) {
    if (!replayable(call)) return;
    const QString key = keyOf(call);
    entries_[key] = Entry{reply, now};
    order_.emplace_back(now, key);
    expire(now);
}

}  // namespace caldmere::devserver
