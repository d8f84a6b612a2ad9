#pragma once
// Storage for credentials: readable only by the application, never the ordinary local store. The
// desktop has no keychain the stand-in could trust, so it keeps the values for the run only and
// never writes them to disk.

#include <QHash>
#include <QString>

namespace caldmere {

class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;
    // The stored value, or empty.
    virtual QString read(const QString& key) const = 0;
    virtual void write(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

class DesktopProtectedStorage : public ProtectedStorage {
public:
    QString read(const QString& key) const override { return values_.value(key); }
    void write(const QString& key, const QString& value) override { values_.insert(key, value); }
    void remove(const QString& key) override { values_.remove(key); }

private:
    QHash<QString, QString> values_;
};

}  // namespace caldmere
