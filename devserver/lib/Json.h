#pragma once
// The server's JSON: ordered, so replies keep the key order they are written in.

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace caldmere::devserver {

using Json = nlohmann::ordered_json;

inline Json jsonText(const QString& text) { return text.toStdString(); }
inline QString qText(const std::string& text) { return QString::fromStdString(text); }

// A value as the client may send it: a text as it is, a whole number in plain digits, else empty.
QString textOf(const Json& value);
// A whole number from a number or a text of digits; the fallback otherwise.
qint64 integerOf(const Json& value, qint64 fallback = 0);

// Parses a request body, refusing text that nests deeper than the bound. Gives a discarded value
// (is_discarded()) when the text is not JSON.
Json parseBounded(const QByteArray& text, int maxDepth = 64);

// The JSON object a data file holds; none, with the reason in `error`, when the file cannot be read
// or holds anything else.
std::optional<Json> readJsonObject(const QString& path, QString* error);

}  // namespace caldmere::devserver
