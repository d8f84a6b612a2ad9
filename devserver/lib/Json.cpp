#include "devserver/lib/Json.h"

#include <QFile>

#include <cmath>

namespace caldmere::devserver {

QString textOf(const Json& value) {
    if (value.is_string()) return qText(value.get<std::string>());
    if (value.is_number_integer()) return QString::number(value.get<qint64>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
            return QString::number(static_cast<qint64>(number));
    }
    return {};
}

qint64 integerOf(const Json& value, qint64 fallback) {
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        return std::isfinite(number) && std::fabs(number) < 9.0e15 ? static_cast<qint64>(number) : fallback;
    }
    if (value.is_string()) {
        bool ok = false;
        const qint64 number = qText(value.get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? number : fallback;
    }
    return fallback;
}

Json parseBounded(const QByteArray& text, int maxDepth) {
    // A scan for depth before the parser sees the text, so that deep nesting costs no recursion.
    int depth = 0;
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
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return Json(Json::value_t::discarded);
        } else if (c == ']' || c == '}')
            --depth;
    }
    return Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
}

std::optional<Json> readJsonObject(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    Json value = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        if (error) *error = QStringLiteral("%1: not a JSON object").arg(path);
        return std::nullopt;
    }
    return value;
}

}  // namespace caldmere::devserver
