#pragma once
// The one reader of JSON that came from outside: server replies, broker messages, stored files and
// the settings. Its size and nesting are bounded before the parser sees it, so that a huge or deeply
// nested text is refused like any text that is not JSON, and every value it gives can be copied,
// compared and written out without running out of stack. Its reasons name the bound, never the text.

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace caldmere {

// The bounds of one reading: the text's length in bytes and the levels of arrays and objects.
struct JsonLimits {
    // Well above the largest reply the game server sends (the level table, a few hundred kB).
    static constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
    // The deepest reply nests a handful of levels; anything near this is not a reply.
    static constexpr int MaxDepth = 64;

    // No bound on the number of values unless a reader sets one: what a parse costs goes by them.
    static constexpr qsizetype Unbounded = -1;

    qsizetype maxBytes = MaxBytes;
    int maxDepth = MaxDepth;
    // The most values the text may hold (every number, text, literal, array and object, members
    // and entries included); none when Unbounded.
    qsizetype maxValues = Unbounded;
};

struct BoundedJson {
    using Value = nlohmann::ordered_json;
    using Limits = JsonLimits;
    static constexpr qsizetype MaxBytes = JsonLimits::MaxBytes;
    static constexpr int MaxDepth = JsonLimits::MaxDepth;

    // The parsed value, or none for text that is too long, nests too deep or is not JSON; `why`
    // then says which. A std::string or a QByteArray is taken as it stands.
    static std::optional<Value> parse(QByteArrayView text, QString* why = nullptr, Limits limits = {});
    // The same for a text held in a record; throws Value::parse_error when it is not one.
    static Value parseOrThrow(QByteArrayView text, Limits limits = {});
    // The same bounds for readers that keep Qt's JSON types; a null document when refused.
    static QJsonDocument parseDocument(QByteArrayView text, QString* why = nullptr, Limits limits = {});

    // Why the text may not go to the parser (its size or its nesting), or the empty text when it may.
    static QString refusal(QByteArrayView text, Limits limits = {});
    // The deepest nesting of arrays and objects outside strings; stops counting past the limit.
    static int depthOf(QByteArrayView text, int limit);
    // At least as many as the values of the text outside strings (its separators and openings, and
    // one), counted without parsing; stops counting past the limit.
    static qsizetype valuesOf(QByteArrayView text, qsizetype limit);
};

}  // namespace caldmere
