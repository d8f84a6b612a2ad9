#pragma once
// Reading JSON that came from outside: its size and nesting are bounded before the parser sees it,
// so that a huge or deeply nested reply is refused rather than trusted.

#include "core/records/Json.h"

#include <QByteArray>
#include <optional>

namespace caldmere {

struct BoundedJson {
    // Well above the largest reply the game server sends (the level table, a few hundred kB).
    static constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
    // The deepest reply nests a handful of levels; anything near this is not a reply.
    static constexpr int MaxDepth = 64;

    // The parsed value, or none for text that is too long, nests too deep or is not JSON.
    static std::optional<Json> parse(const QByteArray& text, qsizetype maxBytes = MaxBytes, int maxDepth = MaxDepth);
    // The deepest nesting of arrays and objects outside strings; stops counting past the limit.
    static int depthOf(const QByteArray& text, int limit);
};

}  // namespace caldmere
