#pragma once
// Addresses, ports, keys and passwords: read once at start from a JSON settings file, checked
// against the table of known settings. A missing or malformed setting is named in one line.

#include <QString>
#include <QVariant>
#include <limits>
#include <optional>
#include <vector>

namespace caldmere {

struct SettingSpec {
    enum class Type { Text, Integer, Flag };
    QString name;
    Type type;
    QVariant fallback;  // invalid when the setting must be given
    QString meaning;
    // The whole numbers an integer setting may take; any other is malformed.
    qint64 minimum = std::numeric_limits<int>::min();
    qint64 maximum = std::numeric_limits<int>::max();
};

class Settings {
public:
    // Every known setting at its fallback; fails when one has none.
    static std::optional<Settings> defaults(const std::vector<SettingSpec>& table, QString* error);
    // The file's values over the fallbacks. Unknown names, wrong types, numbers out of their range and
    // unreadable files fail.
    static std::optional<Settings> load(const QString& path, const std::vector<SettingSpec>& table, QString* error);

    QString text(const QString& name) const;
    int integer(const QString& name) const;
    bool flag(const QString& name) const;
    bool has(const QString& name) const { return values_.contains(name); }
    void set(const QString& name, const QVariant& value) { values_.insert(name, value); }

private:
    QVariantMap values_;
};

}  // namespace caldmere
