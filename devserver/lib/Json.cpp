#include "devserver/lib/Json.h"

#include "platform/BoundedJson.h"

#include <QFile>

#include <cmath>
#include <limits>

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
    // The platform's reader, with the server's own bound on nesting; callers bound the size themselves.
    std::optional<Json> value =
        BoundedJson::parse(text, nullptr, {.maxBytes = std::numeric_limits<qsizetype>::max(), .maxDepth = maxDepth});
    return value ? std::move(*value) : Json(Json::value_t::discarded);
}

std::optional<Json> readJsonObject(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    Json value = parseBounded(file.readAll());
    if (value.is_discarded() || !value.is_object()) {
        if (error) *error = QStringLiteral("%1: not a JSON object").arg(path);
        return std::nullopt;
    }
    return value;
}

}  // namespace caldmere::devserver
