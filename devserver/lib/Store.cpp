/*
 * Keeps the server's lasting state in one SQLite database, on disk or in memory, and turns its
 * rows into plain values. Opening registers a named Qt connection and creates the tables; after
 * that the methods fetch the connection by its name, bind their values and run their statements.
 * Device ids, session ids and Facebook tokens are stored only as hashes, so a lookup hashes its
 * argument the same way. Events that may count once, such as credited orders and achievements,
 * rely on primary keys: the insert that adds the row succeeds and a repeat changes nothing.
 */
#include "devserver/lib/Store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace caldmere::devserver {

namespace {

// Must change together with the 'schema' value that migrate inserts, or a new database would be
// refused at once.
constexpr int SchemaVersion = 1;
// Thirty days in milliseconds, counted from a session's last heartbeat. The LL suffix makes the
// product 64-bit; it would overflow a 32-bit int.
constexpr qint64 SessionLifetimeMs = 30LL * 24 * 3600 * 1000;

// Gives the SHA-256 of the text as 64 hex digits. Equal inputs give equal keys, so a lookup by
// equality works though the text itself is not kept. A change here would cut off the devices,
// sessions and tokens already stored.
QString keyOf(const QString& secret) {
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Makes names that differ only in case or outer spaces equal: " Anna " and "ANNA" both become
// "anna". Creating a guest and checking a name must both use it.
QString nameKeyOf(const QString& name) { return name.trimmed().toCaseFolded(); }

// The order is a contract with accountFrom, which reads by position. The deviceKey and nameKey
// columns are left out because an Account is not filled from them.
const char* const AccountColumns =
    "id, kind, name, avatarId, facebookId, coins, tokens, keyCount, xp, bingos, email, completedTutorial, "
    "completedSlotsTutorial, effectsMuted, musicMuted, voiceMuted, bonusDueAt, logins, powerUps, createdAt";

// The query must already stand on a row selected with AccountColumns. A new column has to be added
// at the same place in the list and here.
Account accountFrom(const QSqlQuery& query) {
    Account account;
    int column = 0;
    // Each call steps one column on, so the order of the statements below is the mapping itself;
    // moving or dropping one shifts all that follow.
    const auto next = [&] { return query.value(column++); };
    account.id = next().toLongLong();
    // Any text other than "facebook" is read as a guest.
    account.kind = next().toString() == QLatin1String("facebook") ? Account::Kind::Facebook : Account::Kind::Guest;
    account.name = next().toString();
    account.avatarId = next().toInt();
    account.facebookId = next().toString();
    account.coins = next().toInt();
    account.tokens = next().toInt();
    account.keys = next().toInt();
    account.xp = next().toInt();
    account.bingos = next().toInt();
    account.email = next().toString();
    account.completedTutorial = next().toBool();
    account.completedSlotsTutorial = next().toBool();
    account.effectsMuted = next().toBool();
    account.musicMuted = next().toBool();
    account.voiceMuted = next().toBool();
    account.bonusDueAt = next().toLongLong();
    account.logins = next().toInt();
    const Json powerUps = parseBounded(next().toString().toUtf8());
    // Stored text that is not a JSON object becomes an empty object, so code that looks up kinds
    // by key can count on an object.
    account.powerUps = powerUps.is_object() ? powerUps : Json::object();
    account.createdAt = next().toLongLong();
    return account;
}

// Binds the fields that both the insert in create and the update in save write, so each of these
// names must appear in both statements. What only one of them needs, such as the id or the
// creation time, is bound by that method.
void bindAccount(QSqlQuery& query, const Account& account) {
    query.bindValue(QStringLiteral(":name"), account.name);
    query.bindValue(QStringLiteral(":avatarId"), account.avatarId);
    query.bindValue(QStringLiteral(":coins"), account.coins);
    query.bindValue(QStringLiteral(":tokens"), account.tokens);
    query.bindValue(QStringLiteral(":keyCount"), account.keys);
    query.bindValue(QStringLiteral(":xp"), account.xp);
    query.bindValue(QStringLiteral(":bingos"), account.bingos);
    // Qt binds a null QString as SQL NULL, which the NOT NULL email column would reject; an empty
    // string passes.
    query.bindValue(QStringLiteral(":email"), account.email.isNull() ? QStringLiteral("") : account.email);
    query.bindValue(QStringLiteral(":completedTutorial"), account.completedTutorial);
    query.bindValue(QStringLiteral(":completedSlotsTutorial"), account.completedSlotsTutorial);
    query.bindValue(QStringLiteral(":effectsMuted"), account.effectsMuted);
    query.bindValue(QStringLiteral(":musicMuted"), account.musicMuted);
    query.bindValue(QStringLiteral(":voiceMuted"), account.voiceMuted);
    query.bindValue(QStringLiteral(":bonusDueAt"), account.bonusDueAt);
    query.bindValue(QStringLiteral(":logins"), account.logins);
    query.bindValue(QStringLiteral(":powerUps"), qText(account.powerUps.dump()));
}

}  // namespace

// An empty dataDir gives a database in memory that is gone when the store closes. On failure the
// result is null, and the reason is written to error if the caller gave one.
std::unique_ptr<Store> Store::open(const QString& dataDir, QString* error) {
    static std::atomic<int> opened{0};
    // Qt keeps connections in a registry by name, and adding a name again replaces the earlier
    // connection. The counter gives each store its own, so several can be open in one process, and
    // being atomic it does not hand out a number twice.
    const QString connection = QStringLiteral("caldmere-devserver-%1").arg(++opened);
    QString path = QStringLiteral(":memory:");
    if (!dataDir.isEmpty()) {
        if (!QDir().mkpath(dataDir)) {
            if (error) *error = QStringLiteral("cannot make %1").arg(dataDir);
            return nullptr;
        }
        path = QDir(dataDir).filePath(QStringLiteral("devserver.sqlite"));
    }
    {
        // The handle lives only in this inner block. Qt wants no handle left on a connection when
        // it is removed, and migrate may fail further down.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            if (error) *error = QStringLiteral("%1: %2").arg(path, db.lastError().text());
            // Lets go of the handle before the connection is removed; otherwise Qt warns that it
            // is still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            return nullptr;
        }
    }
    // From here the store owns the connection, so if migrate fails, its destructor closes and
    // removes it.
    std::unique_ptr<Store> store(new Store(connection));
    if (!store->migrate(error)) return nullptr;
    return store;
}

Store::~Store() {
    // The false keeps Qt from reopening a closed connection just to close it. The temporary handle
    // is gone at the end of this statement, before the removal.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

// Runs at each opening, on new and existing databases alike, so each statement must do no harm
// when repeated: tables and indexes use IF NOT EXISTS, and the inserts skip rows that are there.
bool Store::migrate(QString* error) {
    QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery query(db);
    // The order matters. SQLite makes sqlite_sequence when the first AUTOINCREMENT table is
    // created, so its insert has to follow the accounts table. With the sequence started at
    // 100000, the first account gets id 100001.
    const char* const statements[] = {
        "PRAGMA journal_mode = WAL",
        "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT)",
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, "
        "deviceKey TEXT UNIQUE, facebookId TEXT UNIQUE, name TEXT NOT NULL, nameKey TEXT UNIQUE, "
        "avatarId INTEGER NOT NULL, coins INTEGER NOT NULL, tokens INTEGER NOT NULL, keyCount INTEGER NOT NULL, "
        "xp INTEGER NOT NULL, bingos INTEGER NOT NULL, email TEXT NOT NULL, completedTutorial INTEGER NOT NULL, "
        "completedSlotsTutorial INTEGER NOT NULL, effectsMuted INTEGER NOT NULL, musicMuted INTEGER NOT NULL, "
        "voiceMuted INTEGER NOT NULL, bonusDueAt INTEGER NOT NULL, logins INTEGER NOT NULL, powerUps TEXT NOT NULL, "
        "createdAt INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS sessions (sessionKey TEXT PRIMARY KEY, accountId INTEGER NOT NULL, "
        "createdAt INTEGER NOT NULL, lastSeen INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS sessionsByAccount ON sessions (accountId)",
        "CREATE TABLE IF NOT EXISTS facebookTokens (tokenKey TEXT PRIMARY KEY, facebookId TEXT NOT NULL, "
        "name TEXT NOT NULL, createdAt INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS receipts (orderId TEXT PRIMARY KEY, accountId INTEGER NOT NULL, "
        "createdAt INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS boosts (accountId INTEGER NOT NULL, effect INTEGER NOT NULL, "
        "rate INTEGER NOT NULL, endsAt INTEGER NOT NULL, PRIMARY KEY (accountId, effect))",
        "CREATE TABLE IF NOT EXISTS achievements (accountId INTEGER NOT NULL, number INTEGER NOT NULL, "
        "PRIMARY KEY (accountId, number))",
        "CREATE TABLE IF NOT EXISTS prizeGames (accountId INTEGER PRIMARY KEY, day INTEGER NOT NULL, "
        "freeSpinAt INTEGER NOT NULL, paidSpins INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS collectionItems (accountId INTEGER NOT NULL, realItemId INTEGER NOT NULL, "
        "PRIMARY KEY (accountId, realItemId))",
        "CREATE TABLE IF NOT EXISTS inbox (id INTEGER PRIMARY KEY AUTOINCREMENT, recipientId INTEGER NOT NULL, "
        "senderId INTEGER NOT NULL, giftId TEXT NOT NULL, type TEXT NOT NULL, createdAt INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS inboxByRecipient ON inbox (recipientId)",
        "CREATE TABLE IF NOT EXISTS giftsSent (senderId INTEGER NOT NULL, recipientFacebookId TEXT NOT NULL, "
        "sentAt INTEGER NOT NULL, PRIMARY KEY (senderId, recipientFacebookId))",
        "CREATE TABLE IF NOT EXISTS invites (accountId INTEGER NOT NULL, facebookId TEXT NOT NULL, "
        "PRIMARY KEY (accountId, facebookId))",
        // Player ids look like ids, not like small counts.
        "INSERT INTO sqlite_sequence (name, seq) SELECT 'accounts', 100000 "
        "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts')",
        "INSERT OR IGNORE INTO meta (key, value) VALUES ('schema', '1')",
    };
    for (const char* statement : statements) {
        // Stops at the first statement that fails. Those before it stay done, and the next opening
        // passes over them.
        if (!query.exec(QString::fromLatin1(statement))) {
            if (error) *error = QStringLiteral("database: %1").arg(query.lastError().text());
            return false;
        }
    }
    // The insert above leaves an existing value alone, so a database made under another schema
    // still shows its own number here. One marked 2 is refused, not converted.
    if (query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'schema'")) && query.next() &&
        query.value(0).toInt() != SchemaVersion) {
        if (error)
            *error = QStringLiteral("database: schema %1 is not %2").arg(query.value(0).toString()).arg(SchemaVersion);
        return false;
    }
    return true;
}

// A failed query gives an empty set, the same as a player with no achievements.
std::set<int> Store::achievements(qint64 accountId) const {
    std::set<int> numbers;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT number FROM achievements WHERE accountId = :id"));
    query.bindValue(QStringLiteral(":id"), accountId);
    if (query.exec())
        while (query.next()) numbers.insert(query.value(0).toInt());
    return numbers;
}

// True only for the call that adds the row, so a caller can tie a one-time award to it. A repeat
// is ignored by the primary key and gives false, as does a database error.
bool Store::addAchievement(qint64 accountId, int number) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO achievements (accountId, number) VALUES (:id, :number)"));
    query.bindValue(QStringLiteral(":id"), accountId);
    query.bindValue(QStringLiteral(":number"), number);
    return query.exec() && query.numRowsAffected() == 1;
}

// An account without a row, or a failed read, gives a default-made PrizeGame.
Store::PrizeGame Store::prizeGame(qint64 accountId) const {
    PrizeGame game;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT day, freeSpinAt, paidSpins FROM prizeGames WHERE accountId = :id"));
    query.bindValue(QStringLiteral(":id"), accountId);
    if (query.exec() && query.next()) {
        game.day = query.value(0).toInt();
        game.freeSpinAt = query.value(1).toLongLong();
        game.paidSpins = query.value(2).toInt();
    }
    return game;
}

// accountId is the primary key, so the account's earlier row is replaced whole; the caller must
// fill in all three fields, not only the one that changed.
bool Store::savePrizeGame(qint64 accountId, const PrizeGame& game) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO prizeGames (accountId, day, freeSpinAt, paidSpins) "
                       "VALUES (:id, :day, :at, :paid)"));
    query.bindValue(QStringLiteral(":id"), accountId);
    query.bindValue(QStringLiteral(":day"), game.day);
    query.bindValue(QStringLiteral(":at"), game.freeSpinAt);
    query.bindValue(QStringLiteral(":paid"), game.paidSpins);
    return query.exec();
}

std::set<qint64> Store::collectionItems(qint64 accountId) const {
    std::set<qint64> items;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT realItemId FROM collectionItems WHERE accountId = :id"));
    query.bindValue(QStringLiteral(":id"), accountId);
    if (query.exec())
        while (query.next()) items.insert(query.value(0).toLongLong());
    return items;
}

// Works as addAchievement does: true once for each account and item, false for one already owned
// or on failure.
bool Store::addCollectionItem(qint64 accountId, qint64 realItemId) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO collectionItems (accountId, realItemId) VALUES (:id, :item)"));
    query.bindValue(QStringLiteral(":id"), accountId);
    query.bindValue(QStringLiteral(":item"), realItemId);
    return query.exec() && query.numRowsAffected() == 1;
}

// Ignores entry.id; the database assigns the number, which is returned so that the message can be
// taken later with takeMessage.
std::optional<qint64> Store::addMessage(const InboxEntry& entry) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("INSERT INTO inbox (recipientId, senderId, giftId, type, createdAt) "
                       "VALUES (:recipient, :sender, :gift, :type, :at)"));
    query.bindValue(QStringLiteral(":recipient"), entry.recipientId);
    query.bindValue(QStringLiteral(":sender"), entry.senderId);
    query.bindValue(QStringLiteral(":gift"), entry.giftId);
    query.bindValue(QStringLiteral(":type"), entry.type);
    query.bindValue(QStringLiteral(":at"), entry.createdAt);
    if (!query.exec()) return std::nullopt;
    return query.lastInsertId().toLongLong();
}

namespace {
// Reads by position, so both inbox queries below must select these six columns in this order.
InboxEntry inboxEntryFrom(const QSqlQuery& query) {
    InboxEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.recipientId = query.value(1).toLongLong();
    entry.senderId = query.value(2).toLongLong();
    entry.giftId = query.value(3).toString();
    entry.type = query.value(4).toString();
    entry.createdAt = query.value(5).toLongLong();
    return entry;
}
}  // namespace

// Ids only grow in this table, so ordering by id gives the oldest message first.
std::vector<InboxEntry> Store::messages(qint64 recipientId) const {
    std::vector<InboxEntry> entries;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("SELECT id, recipientId, senderId, giftId, type, createdAt FROM inbox "
                       "WHERE recipientId = :id ORDER BY id"));
    query.bindValue(QStringLiteral(":id"), recipientId);
    if (query.exec())
        while (query.next()) entries.push_back(inboxEntryFrom(query));
    return entries;
}

// Reads a message and deletes it in one call, so that its content is handed out once. Asking for a
// message addressed to someone else finds no row, because the recipient is part of the condition.
std::optional<InboxEntry> Store::takeMessage(qint64 id, qint64 recipientId) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("SELECT id, recipientId, senderId, giftId, type, createdAt FROM inbox "
                       "WHERE id = :id AND recipientId = :recipient"));
    query.bindValue(QStringLiteral(":id"), id);
    query.bindValue(QStringLiteral(":recipient"), recipientId);
    if (!query.exec() || !query.next()) return std::nullopt;
    // Copies the row out before the delete, as the entry is still needed afterwards.
    const InboxEntry entry = inboxEntryFrom(query);
    QSqlQuery remove(QSqlDatabase::database(connection_));
    remove.prepare(QStringLiteral("DELETE FROM inbox WHERE id = :id"));
    remove.bindValue(QStringLiteral(":id"), id);
    // If the row has gone since it was read, the delete affects no rows and nothing is returned,
    // so the same gift is not given twice.
    if (!remove.exec() || remove.numRowsAffected() != 1) return std::nullopt;
    return entry;
}

// Holds one row for each sender and recipient: a new gift replaces the time of the last. That is
// enough for giftedSince, which asks only about the latest.
void Store::recordGift(qint64 senderId, const QString& recipientFacebookId, qint64 now) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO giftsSent (senderId, recipientFacebookId, sentAt) "
                       "VALUES (:sender, :recipient, :at)"));
    query.bindValue(QStringLiteral(":sender"), senderId);
    query.bindValue(QStringLiteral(":recipient"), recipientFacebookId);
    query.bindValue(QStringLiteral(":at"), now);
    query.exec();
}

// The limit is included: a gift sent at 5000 counts for since 5000 but not for 5001. A failed
// query answers false, as if no gift had been sent.
bool Store::giftedSince(qint64 senderId, const QString& recipientFacebookId, qint64 since) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("SELECT 1 FROM giftsSent WHERE senderId = :sender AND recipientFacebookId = "
                       ":recipient AND sentAt >= :since"));
    query.bindValue(QStringLiteral(":sender"), senderId);
    query.bindValue(QStringLiteral(":recipient"), recipientFacebookId);
    query.bindValue(QStringLiteral(":since"), since);
    return query.exec() && query.next();
}

// Inviting the same person again leaves the one row as it is.
void Store::recordInvite(qint64 accountId, const QString& facebookId) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO invites (accountId, facebookId) VALUES (:id, :fb)"));
    query.bindValue(QStringLiteral(":id"), accountId);
    query.bindValue(QStringLiteral(":fb"), facebookId);
    query.exec();
}

QStringList Store::invites(qint64 accountId) const {
    QStringList ids;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT facebookId FROM invites WHERE accountId = :id"));
    query.bindValue(QStringLiteral(":id"), accountId);
    if (query.exec())
        while (query.next()) ids << query.value(0).toString();
    return ids;
}

// Guests are stored with a NULL facebookId and drop out here. A failed query gives an empty list.
std::vector<Account> Store::facebookAccounts() const {
    std::vector<Account> accounts;
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!query.exec(QStringLiteral("SELECT %1 FROM accounts WHERE facebookId IS NOT NULL AND facebookId != '' "
                                   "ORDER BY id")
                        .arg(QLatin1String(AccountColumns))))
        return accounts;
    while (query.next()) accounts.push_back(accountFrom(query));
    return accounts;
}

// Nothing comes back both for an unknown id and for a failed query; a caller cannot tell the two
// apart. The other account lookups behave the same way.
std::optional<Account> Store::account(qint64 id) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT %1 FROM accounts WHERE id = :id").arg(QLatin1String(AccountColumns)));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next()) return std::nullopt;
    return accountFrom(query);
}

// Hashes the device id as create did. Only guests have a deviceKey, so a Facebook account is not
// found this way even if it was made on this device.
std::optional<Account> Store::guestByDevice(const QString& deviceId) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT %1 FROM accounts WHERE deviceKey = :key").arg(QLatin1String(AccountColumns)));
    query.bindValue(QStringLiteral(":key"), keyOf(deviceId));
    if (!query.exec() || !query.next()) return std::nullopt;
    return accountFrom(query);
}

std::optional<Account> Store::byFacebookId(const QString& facebookId) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT %1 FROM accounts WHERE facebookId = :fb").arg(QLatin1String(AccountColumns)));
    query.bindValue(QStringLiteral(":fb"), facebookId);
    if (!query.exec() || !query.next()) return std::nullopt;
    return accountFrom(query);
}

// Compares in the folded form, so with "Anna" stored " ANNA " is taken too. Facebook accounts have
// no nameKey and so do not block a name.
bool Store::guestNameTaken(const QString& name) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT 1 FROM accounts WHERE nameKey = :key"));
    query.bindValue(QStringLiteral(":key"), nameKeyOf(name));
    return query.exec() && query.next();
}

// A guest is tied to a device key and a unique name, a Facebook account to its Facebook id. The
// UNIQUE columns refuse a second account for the same one, which ends in nothing being returned,
// so even two creations in close succession cannot both succeed. deviceId is not used for a
// Facebook account.
std::optional<Account> Store::create(Account account, const QString& deviceId) {
    const bool guest = account.kind == Account::Kind::Guest;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral(
        "INSERT INTO accounts (kind, deviceKey, facebookId, nameKey, name, avatarId, coins, tokens, keyCount, xp, "
        "bingos, email, completedTutorial, completedSlotsTutorial, effectsMuted, musicMuted, voiceMuted, bonusDueAt, "
        "logins, powerUps, createdAt) VALUES (:kind, :deviceKey, :facebookId, :nameKey, :name, :avatarId, :coins, "
        ":tokens, :keyCount, :xp, :bingos, :email, :completedTutorial, :completedSlotsTutorial, :effectsMuted, "
        ":musicMuted, :voiceMuted, :bonusDueAt, :logins, :powerUps, :createdAt)"));
    query.bindValue(QStringLiteral(":kind"), guest ? QStringLiteral("guest") : QStringLiteral("facebook"));
    // An empty QVariant is stored as NULL. SQLite lets a UNIQUE column hold any number of NULLs,
    // so the many accounts that lack this key do not clash; an empty string would clash from the
    // second account on.
    query.bindValue(QStringLiteral(":deviceKey"), guest ? QVariant(keyOf(deviceId)) : QVariant());
    query.bindValue(QStringLiteral(":facebookId"), guest ? QVariant() : QVariant(account.facebookId));
    // Guest names are unique, so that the name a guest keeps on another device is still theirs.
    query.bindValue(QStringLiteral(":nameKey"), guest ? QVariant(nameKeyOf(account.name)) : QVariant());
    query.bindValue(QStringLiteral(":createdAt"), account.createdAt);
    bindAccount(query, account);
    if (!query.exec()) {
        qWarning("devserver: an account could not be made: %s", qPrintable(query.lastError().text()));
        return std::nullopt;
    }
    // The caller's copy came without a valid id; the returned one carries the number the database
    // gave, which later saves need.
    account.id = query.lastInsertId().toLongLong();
    return account;
}

// Writes all the changeable fields at once, so an account read earlier and saved late overwrites
// what was saved in between. Read, change and save belong close together. The kind, the Facebook
// id and the creation time are not written.
bool Store::save(const Account& account) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral(
        "UPDATE accounts SET name = :name, avatarId = :avatarId, coins = :coins, tokens = :tokens, "
        "keyCount = :keyCount, xp = :xp, bingos = :bingos, email = :email, completedTutorial = :completedTutorial, "
        "completedSlotsTutorial = :completedSlotsTutorial, effectsMuted = :effectsMuted, musicMuted = :musicMuted, "
        "voiceMuted = :voiceMuted, bonusDueAt = :bonusDueAt, logins = :logins, powerUps = :powerUps WHERE id = :id"));
    bindAccount(query, account);
    query.bindValue(QStringLiteral(":id"), account.id);
    if (!query.exec()) qWarning("devserver: an account could not be saved: %s", qPrintable(query.lastError().text()));
    // SQLite counts matched rows even when their values stay the same, so an unchanged account
    // still gives true. An unknown id gives 0 rows and a failed statement -1, both false.
    return query.numRowsAffected() == 1;
}

// Returns the plain session id, the one moment it is available, since the table gets only its
// hash. An empty string means that the session could not be stored.
QString Store::openSession(qint64 accountId, qint64 now) {
    quint32 words[4];
    // Fills 16 bytes from the operating system's random source, written below as 32 hex digits. A
    // seeded generator would make ids predictable.
    QRandomGenerator::system()->fillRange(words);
    const QString sessionId =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
    QSqlQuery query(QSqlDatabase::database(connection_));
    // Opening a session is also when old ones are cleared out, for all accounts. One last seen
    // exactly thirty days ago is still kept.
    query.prepare(QStringLiteral("DELETE FROM sessions WHERE lastSeen < :oldest"));
    query.bindValue(QStringLiteral(":oldest"), now - SessionLifetimeMs);
    query.exec();
    query.prepare(QStringLiteral(
        "INSERT INTO sessions (sessionKey, accountId, createdAt, lastSeen) VALUES (:key, :account, :now, :now)"));
    query.bindValue(QStringLiteral(":key"), keyOf(sessionId));
    query.bindValue(QStringLiteral(":account"), accountId);
    // The one value fills both createdAt and lastSeen, so a player counts as online from the
    // moment the session opens.
    query.bindValue(QStringLiteral(":now"), now);
    return query.exec() ? sessionId : QString();
}

// An empty id is turned away before the database is asked. Otherwise the key is looked up by its
// hash, and an unknown session gives nothing.
std::optional<qint64> Store::sessionAccount(const QString& sessionId) const {
    if (sessionId.isEmpty()) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT accountId FROM sessions WHERE sessionKey = :key"));
    query.bindValue(QStringLiteral(":key"), keyOf(sessionId));
    if (!query.exec() || !query.next()) return std::nullopt;
    return query.value(0).toLongLong();
}

// Moves lastSeen on, which both the online state in the user record and the thirty-day clearing
// depend on. An unknown session matches no row and nothing happens.
void Store::touchSession(const QString& sessionId, qint64 now) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("UPDATE sessions SET lastSeen = :now WHERE sessionKey = :key"));
    query.bindValue(QStringLiteral(":now"), now);
    query.bindValue(QStringLiteral(":key"), keyOf(sessionId));
    query.exec();
}

// A player may have several sessions, one for each device; the latest heartbeat counts.
qint64 Store::lastSeen(qint64 accountId) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT MAX(lastSeen) FROM sessions WHERE accountId = :account"));
    query.bindValue(QStringLiteral(":account"), accountId);
    // MAX over no rows still gives one row, holding NULL, which reads as 0. So 0 stands for no
    // session as well as for a failed query.
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Recording a token again replaces the identity and time kept with it. The token itself is stored
// as its hash, the Facebook id and name as they are.
void Store::addFacebookToken(const QString& token, const FacebookIdentity& identity, qint64 now) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO facebookTokens (tokenKey, facebookId, name, createdAt) "
                       "VALUES (:key, :fb, :name, :now)"));
    query.bindValue(QStringLiteral(":key"), keyOf(token));
    query.bindValue(QStringLiteral(":fb"), identity.facebookId);
    query.bindValue(QStringLiteral(":name"), identity.name);
    query.bindValue(QStringLiteral(":now"), now);
    query.exec();
}

// Gives the identity recorded with the token, or nothing for an empty or unknown one.
std::optional<FacebookIdentity> Store::facebookToken(const QString& token) const {
    if (token.isEmpty()) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT facebookId, name FROM facebookTokens WHERE tokenKey = :key"));
    query.bindValue(QStringLiteral(":key"), keyOf(token));
    if (!query.exec() || !query.next()) return std::nullopt;
    return FacebookIdentity{query.value(0).toString(), query.value(1).toString()};
}

// The order id alone is the primary key, so an order can be claimed once across all accounts, not
// once for each. A caller should credit the purchase only on true; false means already claimed or
// not stored.
bool Store::claimOrder(const QString& orderId, qint64 accountId, qint64 now) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO receipts (orderId, accountId, createdAt) VALUES (:o, :a, :t)"));
    query.bindValue(QStringLiteral(":o"), orderId);
    query.bindValue(QStringLiteral(":a"), accountId);
    query.bindValue(QStringLiteral(":t"), now);
    return query.exec() && query.numRowsAffected() == 1;
}

QStringList Store::creditedOrders(qint64 accountId) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    // Orders claimed in the same millisecond are sorted by id, which keeps the list the same from
    // call to call.
    query.prepare(QStringLiteral("SELECT orderId FROM receipts WHERE accountId = :a ORDER BY createdAt, orderId"));
    query.bindValue(QStringLiteral(":a"), accountId);
    QStringList orders;
    if (query.exec())
        while (query.next()) orders.append(query.value(0).toString());
    return orders;
}

// Adds time to a boost that is still running instead of starting it over. With now 10000, an end
// at 40000 and 60000 ms granted, the new end is 100000; had the old one ended at 5000, it would be
// 70000.
void Store::grantBoost(qint64 accountId, int effect, int rate, qint64 validForMs, qint64 now) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT endsAt FROM boosts WHERE accountId = :a AND effect = :e"));
    query.bindValue(QStringLiteral(":a"), accountId);
    query.bindValue(QStringLiteral(":e"), effect);
    // max skips an end already past, so an expired boost does not eat into the new time. Without a
    // row the time starts now.
    const qint64 from = query.exec() && query.next() ? std::max(now, query.value(0).toLongLong()) : now;
    QSqlQuery write(QSqlDatabase::database(connection_));
    write.prepare(
        QStringLiteral("INSERT OR REPLACE INTO boosts (accountId, effect, rate, endsAt) VALUES (:a, :e, :r, :t)"));
    write.bindValue(QStringLiteral(":a"), accountId);
    write.bindValue(QStringLiteral(":e"), effect);
    // The new rate replaces the old one for the whole time, including what was left of the earlier
    // grant.
    write.bindValue(QStringLiteral(":r"), rate);
    write.bindValue(QStringLiteral(":t"), from + validForMs);
    write.exec();
}

// Gives an object keyed by the effect's number as text, empty when nothing runs. A boost that ends
// exactly at now is no longer listed.
Json Store::runningBoosts(qint64 accountId, qint64 now) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT effect, rate, endsAt FROM boosts WHERE accountId = :a AND endsAt > :t"));
    query.bindValue(QStringLiteral(":a"), accountId);
    query.bindValue(QStringLiteral(":t"), now);
    Json boosts = Json::object();
    if (query.exec())
        while (query.next()) {
            // Whole seconds, rounded down: 1500 ms left gives 1, and a boost in its last second is
            // listed with 0.
            Json boost{{"validFor", (query.value(2).toLongLong() - now) / 1000}};
            // Only effect 2050 is sent with its rate; for the others the stored rate stays on the
            // server.
            if (query.value(0).toInt() == 2050) boost["rate"] = query.value(1).toInt();
            boosts[std::to_string(query.value(0).toInt())] = boost;
        }
    return boosts;
}

}  // namespace caldmere::devserver
