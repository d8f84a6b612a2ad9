#pragma once
// The server's durable state in SQLite: accounts, sessions, the Facebook tokens it accepts, the
// credited store orders and the boosts bought.
// Secrets (device ids, session ids, tokens) are kept only as hashes.

#include "devserver/lib/Account.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <set>

namespace caldmere::devserver {

struct FacebookIdentity {
    QString facebookId;
    QString name;
};

// A message in a player's inbox: a gift received from another player.
struct InboxEntry {
    qint64 id = 0;
    qint64 recipientId = 0;
    qint64 senderId = 0;
    QString giftId;  // the registered gift, or the thank-you gift, that it brings
    QString type;    // "received-gift", "received-thank-you-gift", ...
    qint64 createdAt = 0;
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

    // The numbers of the achievements the account has earned; adding one already earned is false.
    std::set<int> achievements(qint64 accountId) const;
    bool addAchievement(qint64 accountId, int number);
    // The collection items (by real item id) the account owns; adding one already owned is false.
    std::set<qint64> collectionItems(qint64 accountId) const;
    bool addCollectionItem(qint64 accountId, qint64 realItemId);

    // Marks a store order as credited; false when it was credited before.
    bool claimOrder(const QString& orderId, qint64 accountId, qint64 now);
    // The store orders credited to the account.
    QStringList creditedOrders(qint64 accountId) const;

    // A bought boost runs validForMs longer from its current end (or from now), at the given rate.
    void grantBoost(qint64 accountId, int effect, int rate, qint64 validForMs, qint64 now);
    // The account's running boosts as the user record carries them: by effect id, the seconds
    // left and the rate.
    Json runningBoosts(qint64 accountId, qint64 now) const;

    // The account's run of the daily prize game: the day of its last free spin (1 to the run's
    // length), when that spin was played (ms since 1970, 0 before the first) and the spins bought.
    struct PrizeGame {
        int day = 0;
        qint64 freeSpinAt = 0;
        int paidSpins = 0;
    };
    PrizeGame prizeGame(qint64 accountId) const;
    bool savePrizeGame(qint64 accountId, const PrizeGame& game);
    // The inbox, oldest first; taking a message removes it.
    std::optional<qint64> addMessage(const InboxEntry& entry);
    std::vector<InboxEntry> messages(qint64 recipientId) const;
    std::optional<InboxEntry> takeMessage(qint64 id, qint64 recipientId);

    // Gifts sent, by the recipient's Facebook id, so that a friend is gifted once a day.
    void recordGift(qint64 senderId, const QString& recipientFacebookId, qint64 now);
    bool giftedSince(qint64 senderId, const QString& recipientFacebookId, qint64 since) const;
    // Facebook friends a player invited.
    void recordInvite(qint64 accountId, const QString& facebookId);
    QStringList invites(qint64 accountId) const;
    // Every Facebook player, in id order.
    std::vector<Account> facebookAccounts() const;

    void addFacebookToken(const QString& token, const FacebookIdentity& identity, qint64 now);
    std::optional<FacebookIdentity> facebookToken(const QString& token) const;

private:
    explicit Store(QString connection) : connection_(std::move(connection)) {}
    bool migrate(QString* error);

    QString connection_;
};

}  // namespace caldmere::devserver
