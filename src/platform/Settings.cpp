#include "platform/Settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace caldmere {

std::optional<Settings> Settings::defaults(const std::vector<SettingSpec>& table, QString* error) {
    Settings settings;
    for (const auto& spec : table) {
        if (!spec.fallback.isValid()) {
            if (error) *error = QStringLiteral("setting \"%1\" is missing (%2)").arg(spec.name, spec.meaning);
            return std::nullopt;
        }
        settings.values_.insert(spec.name, spec.fallback);
    }
    return settings;
}

std::optional<Settings> Settings::load(const QString& path, const std::vector<SettingSpec>& table, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read settings file %1").arg(path));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(QStringLiteral("settings file %1 is not a JSON object").arg(path));
    const QJsonObject object = document.object();

    Settings settings;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto spec =
            std::find_if(table.begin(), table.end(), [&](const SettingSpec& s) { return s.name == it.key(); });
        if (spec == table.end()) return fail(QStringLiteral("unknown setting \"%1\" in %2").arg(it.key(), path));
        const QJsonValue value = it.value();
        switch (spec->type) {
            case SettingSpec::Type::Text:
                if (!value.isString()) return fail(QStringLiteral("setting \"%1\" must be a text").arg(it.key()));
                settings.values_.insert(it.key(), value.toString());
                break;
            case SettingSpec::Type::Integer:
                if (!value.isDouble() || value.toDouble() != double(qint64(value.toDouble())))
                    return fail(QStringLiteral("setting \"%1\" must be a whole number").arg(it.key()));
                settings.values_.insert(it.key(), value.toInteger());
                break;
            case SettingSpec::Type::Flag:
                if (!value.isBool()) return fail(QStringLiteral("setting \"%1\" must be true or false").arg(it.key()));
                settings.values_.insert(it.key(), value.toBool());
                break;
        }
    }
    for (const auto& spec : table) {
        if (settings.values_.contains(spec.name)) continue;
        if (!spec.fallback.isValid())
            return fail(QStringLiteral("setting \"%1\" is missing from %2 (%3)").arg(spec.name, path, spec.meaning));
        settings.values_.insert(spec.name, spec.fallback);
    }
    return settings;
}

QString Settings::text(const QString& name) const { return values_.value(name).toString(); }
int Settings::integer(const QString& name) const { return values_.value(name).toInt(); }
bool Settings::flag(const QString& name) const { return values_.value(name).toBool(); }

}  // namespace caldmere
