#pragma once
// The server's durable state in SQLite: accounts, sessions and the Facebook tokens it accepts.
// Secrets (device ids, session ids, tokens) are kept only as hashes.

#include "devserver/lib/Account.h"

#include <memory>
#include <optional>

namespace caldmere::devserver {

struct FacebookIdentity {
    QString facebookId;
    QString name;
};

class Store {
public:
    // The database under dataDir (made when missing); an empty dataDir keeps it in memory.
    static std::unique_ptr<Store> open(const QString& dataDir, QString* error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<Account> account(qint64 id) const;
    std::optional<Account> guestByDevice(const QString& deviceId) const;
    std::optional<Account> byFacebookId(const QString& facebookId) const;
    bool guestNameTaken(const QString& name) const;
    // Adds the account and gives it back with its id; deviceId only for guests.
    std::optional<Account> create(Account account, const QString& deviceId = {});
    bool save(const Account& account);

    // A new session for the account; its id is the one secret the client holds.
    QString openSession(qint64 accountId, qint64 now);
    std::optional<qint64> sessionAccount(const QString& sessionId) const;
    void touchSession(const QString& sessionId, qint64 now);
    // The latest heartbeat or login of any of the account's sessions, or 0.
    qint64 lastSeen(qint64 accountId) const;

    // Marks a store order as credited; false when it was credited before.
    bool claimOrder(const QString& orderId, qint64 accountId, qint64 now);
    // A timed boost bought: the effect runs until endsAt (ms since 1970) at that rate, in place of
    // whatever of the same effect ran before.
    void setBoost(qint64 accountId, int effect, qint64 endsAt, int rate);
    // The account's boosts still running at `now`: effect id, as text, to {validFor (whole seconds
    // left), rate}, the form of a user record.
    Json boostsOf(qint64 accountId, qint64 now) const;

    void addFacebookToken(const QString& token, const FacebookIdentity& identity, qint64 now);
    std::optional<FacebookIdentity> facebookToken(const QString& token) const;

private:
    explicit Store(QString connection) : connection_(std::move(connection)) {}
    bool migrate(QString* error);

    QString connection_;
};

}  // namespace caldmere::devserver
