/*
 * Builds a filled Settings from a table of SettingSpec, either from the fallbacks alone or from a
 * JSON file laid over them. Loading reads the file up to a bound, parses it, checks each key
 * against the table by name, type and range, then fills the gaps from the fallbacks. The first
 * problem ends the work with nullopt and one message, so a caller gets a complete set of values or
 * none.
 */
#include "platform/Settings.h"

#include "platform/BoundedJson.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace caldmere {

namespace {
// The file up to one byte over the bound, which is enough to refuse it, read in pieces: a buffer the
// size of the bound for every small file (or a pipe, which has no size) costs more than the reading.
QByteArray readBounded(QFile& file, qsizetype bound) {
    QByteArray bytes;
    char piece[65536];
    while (bytes.size() <= bound) {
        // Asks for no more than is left up to one byte past the bound: with a bound of 100000 the
        // first full piece brings 65536 bytes, the next request is for 34465, and the loop ends at
        // 100001.
        const qint64 got = file.read(piece, std::min<qint64>(sizeof piece, bound + 1 - bytes.size()));
        if (got <= 0) break;
        bytes.append(piece, qsizetype(got));
    }
    return bytes;
}
}  // namespace

std::optional<Settings> Settings::defaults(const std::vector<SettingSpec>& table, QString* error) {
    Settings settings;
    for (const auto& spec : table) {
        // Only an invalid QVariant marks a setting as required; an empty text, 0 or false is a
        // fallback like any other.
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
    const std::optional<BoundedJson::Value> document = BoundedJson::parse(readBounded(file, BoundedJson::MaxBytes));
    if (!document || !document->is_object())
        return fail(QStringLiteral("settings file %1 is not a JSON object").arg(path));

    Settings settings;
    for (const auto& [key, value] : document->items()) {
        const QString name = QString::fromStdString(key);
        const auto spec =
            std::find_if(table.begin(), table.end(), [&](const SettingSpec& s) { return s.name == name; });
        if (spec == table.end()) return fail(QStringLiteral("unknown setting \"%1\" in %2").arg(name, path));
        switch (spec->type) {
            case SettingSpec::Type::Text:
                if (!value.is_string()) return fail(QStringLiteral("setting \"%1\" must be a text").arg(name));
                settings.values_.insert(name, QString::fromStdString(value.get<std::string>()));
                break;
            case SettingSpec::Type::Integer: {
                // Compared as a double first, so that no number out of range is ever converted.
                const double number = value.is_number() ? value.get<double>() : std::nan("");
                // Anything but a number has become NaN, which is unequal even to itself, so it
                // fails here along with fractions such as 2.5, while 3.0 passes as 3. An infinity
                // gets through and is stopped by the range check.
                if (number != std::floor(number))
                    return fail(QStringLiteral("setting \"%1\" must be a whole number").arg(name));
                if (number < double(spec->minimum) || number > double(spec->maximum))
                    return fail(QStringLiteral("setting \"%1\" must be a whole number from %2 to %3")
                                    .arg(name)
                                    .arg(spec->minimum)
                                    .arg(spec->maximum));
                settings.values_.insert(name, qint64(number));
                break;
            }
            case SettingSpec::Type::Flag:
                if (!value.is_boolean()) return fail(QStringLiteral("setting \"%1\" must be true or false").arg(name));
                settings.values_.insert(name, value.get<bool>());
                break;
        }
    }
    for (const auto& spec : table) {
        if (settings.values_.contains(spec.name)) continue;
        if (!spec.fallback.isValid())
            return fail(QStringLiteral("setting \"%1\" is missing from %2 (%3)").arg(spec.name, path, spec.meaning));
        // Fallbacks go in as the table has them, without the type and range checks above.
        settings.values_.insert(spec.name, spec.fallback);
    }
    return settings;
}

// A name that is not in the map reads as an empty text, 0 or false; has() tells the difference.
QString Settings::text(const QString& name) const { return values_.value(name).toString(); }
int Settings::integer(const QString& name) const { return values_.value(name).toInt(); }
bool Settings::flag(const QString& name) const { return values_.value(name).toBool(); }

}  // namespace caldmere
