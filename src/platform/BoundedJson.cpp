#include "platform/BoundedJson.h"

namespace caldmere {

QString BoundedJson::refusal(QByteArrayView text, Limits limits) {
    if (text.size() > limits.maxBytes)
        return QStringLiteral("%1 bytes, over the bound of %2").arg(text.size()).arg(limits.maxBytes);
    if (BoundedJson::depthOf(text, limits.maxDepth) > limits.maxDepth)
        return QStringLiteral("nested too deep (over %1 levels)").arg(limits.maxDepth);
    if (limits.maxValues != JsonLimits::Unbounded && BoundedJson::valuesOf(text, limits.maxValues) > limits.maxValues)
        return QStringLiteral("too many values (over %1)").arg(limits.maxValues);
    return QString();
}

namespace {
void tell(QString* why, const QString& reason) {
    if (why) *why = reason;
}
}  // namespace

namespace {
// Hands each character of the text that lies outside its strings to `take`, until `take` answers false.
template <typename Take>
void outsideStrings(QByteArrayView text, Take&& take) {
    bool inString = false;
    bool escaped = false;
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
        if (c == '"')
            inString = true;
        else if (!take(c))
            return;
    }
}
}  // namespace

int BoundedJson::depthOf(QByteArrayView text, int limit) {
    int depth = 0;
    int deepest = 0;
    outsideStrings(text, [&](char c) {
        if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        return true;
    });
    return deepest;
}

qsizetype BoundedJson::valuesOf(QByteArrayView text, qsizetype limit) {
    // A value is the text's first, or follows an opening or a separator: counting those counts every
    // value once, and an empty array or object once more.
    qsizetype values = text.isEmpty() ? 0 : 1;
    outsideStrings(text, [&](char c) {
        if (c == '[' || c == '{' || c == ',') return ++values <= limit;
        return true;
    });
    return values;
}

std::optional<BoundedJson::Value> BoundedJson::parse(QByteArrayView text, QString* why, Limits limits) {
    if (const QString refused = refusal(text, limits); !refused.isEmpty()) {
        tell(why, refused);
        return std::nullopt;
    }
    Value value = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        tell(why, QStringLiteral("not JSON"));
        return std::nullopt;
    }
    return value;
}

BoundedJson::Value BoundedJson::parseOrThrow(QByteArrayView text, Limits limits) {
    QString why;
    if (auto value = parse(text, &why, limits)) return std::move(*value);
    throw Value::parse_error::create(101, 0, "a text " + why.toStdString(), nullptr);
}

QJsonDocument BoundedJson::parseDocument(QByteArrayView text, QString* why, Limits limits) {
    if (const QString refused = refusal(text, limits); !refused.isEmpty()) {
        tell(why, refused);
        return {};
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) tell(why, QStringLiteral("not JSON"));
    return document;
}

}  // namespace caldmere
