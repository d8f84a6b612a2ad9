#pragma once
// Who started the current play on an advert extension that two managers share: a base intent and a
// stack of intents pushed over it. Not a thread lock; one per key, kept for the run.

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace caldmere {

class IntentLock {
public:
    // The lock for the key, made on the first request.
    static std::shared_ptr<IntentLock> getLockFor(const QString& key);
    // Forgets every lock: a new run starts without intents.
    static void resetRegistry();

    // The top of the stack while there is one, else the base intent.
    QString intent() const;
    // Sets the base intent; a stacked intent still wins.
    void setIntent(const QString& intent) { intent_ = intent; }
    void pushIntent(const QString& intent);
    // The top entry, taken off; none without a stack, or when it is not the one expected.
    QString popIntent(const QString& expected = QString());
    bool hasStack() const { return stack_.has_value(); }

private:
    IntentLock() = default;

    QString intent_;
    std::optional<QStringList> stack_;
};

}  // namespace caldmere
