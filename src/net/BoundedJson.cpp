/*
 * Checks the size and the bracket nesting of the raw text first and parses it only when both are
 * within bounds.
 */
#include "net/BoundedJson.h"

namespace caldmere {

int BoundedJson::depthOf(const QByteArray& text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    // Brackets inside strings must not count, and an escaped quote must not end a string: ["\"[["]
    // has depth 1.
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 64, the 65th open level returns 65 at once and the rest of the text
            // is not scanned.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> BoundedJson::parse(const QByteArray& text, qsizetype maxBytes, int maxDepth) {
    if (text.size() > maxBytes || depthOf(text, maxDepth) > maxDepth) return std::nullopt;
    // With exceptions off, the parser marks bad text as discarded. A valid JSON null is not
    // discarded and comes back as a value.
    Json value = Json::parse(text.constBegin(), text.constEnd(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace caldmere
