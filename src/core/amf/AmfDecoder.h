#pragma once
// Reads one value in the AMF 3 format. Outside input: every length, count and reference is
// checked against the input and the tables before it is trusted, nesting is bounded, and any
// fault gives an error text, never a crash.

#include "core/amf/AmfValue.h"

#include <QSet>
#include <optional>

namespace caldmere {

// The class aliases a caller accepts. Anonymous objects and the "*" vector type need no entry.
class AmfAliasRegistry {
public:
    AmfAliasRegistry() = default;
    AmfAliasRegistry(std::initializer_list<QString> aliases) : aliases_(aliases) {}
    void add(const QString& alias) { aliases_.insert(alias); }
    bool contains(const QString& alias) const { return aliases_.contains(alias); }

private:
    QSet<QString> aliases_;
};

class AmfDecoder {
public:
    struct Options {
        qsizetype maxInputBytes = 1024 * 1024;
        int maxDepth = 64;  // at most amf::kMaxDepth
        // When set, a typed object or vector whose alias is not registered is refused.
        const AmfAliasRegistry* registeredOnly = nullptr;
    };

    // The value that fills the whole input; none, with the reason in `error`, for input that is
    // empty, oversized, truncated, inconsistent, nested too deep, followed by stray bytes, or that
    // uses what this client never writes (XML, dictionaries, externalizable objects). A reference
    // to an object still being read is refused too, so a decoded tree never holds a cycle.
    static std::optional<AmfValue> decode(const QByteArray& input, const Options& options, QString* error = nullptr);
    static std::optional<AmfValue> decode(const QByteArray& input, QString* error = nullptr) {
        return decode(input, Options(), error);
    }
};

}  // namespace caldmere
