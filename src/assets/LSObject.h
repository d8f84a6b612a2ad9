#pragma once
// The client's one persistent key-value store, named "LSO", in the application's private data
// directory. Every value is kept with the name of its type, so that a read gives back a value of
// the type written: booleans, whole numbers, numbers, texts, dates, byte arrays, lists and maps,
// nested. Each write goes to disk at once, whole and atomically, unless batch mode holds it back.
//
// The keys the client keeps, and who writes and reads them:
//
//   "locale"              text: the locale code    the locale manager, at first start and on every change
//   "lastLogin"           map: loginType, logoutType, data (empty)    start-up and login, logout
//   "guestUser"           map: userName (text), avatarId (whole)      guest login, device check
//   "guestUserHasHistory" true                     the device check found an account for this device
//   "deviceIdChecked"     true                     the device check had its reply
//   "returningUsers"      list of user ids (texts)  the new-player decision after login
//   "firstRun"            false; only its presence counts     firstRun() below
//   "ratingsHistory"      list of maps, newest first: version (2013000 for 2.13.0), hasRated, ratingRefused
//   "registeredKochava"   true                     the attribution report was accepted or had nothing to send
//   "ageCheqPIN"          text, kept encrypted     the parental-consent check (switched off in this build)
//   "lastAgeCheqDate"     date of that PIN         written and removed with it
//   "transactions_" + the store's name in lower case ("transactions_google play")
//                         byte array: the purchase journal, rewritten after each of its changes
//
// A store that cannot be read is kept aside as "LSO.corrupt", reported, and the client starts
// with an empty one. A store that cannot be opened at all (no data directory yet, a file that
// cannot be read) reads as empty, ignores writes and is tried again on every access.

#include "assets/LSOItem.h"

#include <QStringList>
#include <memory>

namespace caldmere {

class Storage;

class LSObject {
public:
    static inline const QString NAME = QStringLiteral("LSO");
    static inline const QString FILE_NAME = QStringLiteral("LSO.json");
    static inline const QString CORRUPT_FILE_NAME = QStringLiteral("LSO.corrupt");
    // A larger file is not read; the store holds a few small records and the purchase journal.
    static constexpr qint64 MAX_FILE_BYTES = 32 * 1024 * 1024;

    static inline const QString LOCALE = QStringLiteral("locale");
    static inline const QString LAST_LOGIN = QStringLiteral("lastLogin");
    static inline const QString GUEST_USER = QStringLiteral("guestUser");
    static inline const QString GUEST_USER_HAS_HISTORY = QStringLiteral("guestUserHasHistory");
    static inline const QString DEVICE_ID_CHECKED = QStringLiteral("deviceIdChecked");
    static inline const QString RETURNING_USERS = QStringLiteral("returningUsers");
    static inline const QString FIRST_RUN = QStringLiteral("firstRun");
    static inline const QString RATINGS_HISTORY = QStringLiteral("ratingsHistory");
    static inline const QString REGISTERED_KOCHAVA = QStringLiteral("registeredKochava");
    static inline const QString AGE_CHEQ_PIN = QStringLiteral("ageCheqPIN");
    static inline const QString LAST_AGE_CHEQ_DATE = QStringLiteral("lastAgeCheqDate");
    static inline const QString TRANSACTIONS_PREFIX = QStringLiteral("transactions_");

    // A store on the given data directory; none gives a store that is never open.
    explicit LSObject(std::shared_ptr<Storage> storage = nullptr);
    LSObject(const LSObject&) = delete;
    LSObject& operator=(const LSObject&) = delete;

    // The process's one store. It opens on the data directory that install() names.
    static LSObject& instance();
    static void install(std::shared_ptr<Storage> storage);
    // True the first time it is ever asked on this installation (it then writes "firstRun").
    static bool firstRun();

    // Stores the value under the key; an empty value removes the key. A value of a type the store
    // cannot hold is refused with a warning and leaves the key as it was.
    void add(const QString& key, const QVariant& value);
    // The stored value, of its stored type; an empty value when the key holds nothing or the
    // store is not open. The value is a copy: changing it changes nothing stored.
    QVariant getObject(const QString& key);
    // Deletes the key and writes the store out, in batch mode too.
    void remove(const QString& key);
    void clear();
    void explictFlush();
    // While set, add() keeps its changes in memory until the next write-out.
    bool batchMode = false;

    // The stored forms by key, opening the store first when it is not open; none while it
    // cannot be opened.
    const Json* sharedObject();
    bool isOpen() const { return open_; }
    // "LSO Properties:" and each key on a line of its own; empty while the store is not open.
    QString toString();

    // lso[key] reads as getObject(key) and assigning to it is add(key, value).
    class Property {
    public:
        operator QVariant() const { return store_.getObject(key_); }
        Property& operator=(const QVariant& value) {
            store_.add(key_, value);
            return *this;
        }

    private:
        friend class LSObject;
        Property(LSObject& store, QString key) : store_(store), key_(std::move(key)) {}
        LSObject& store_;
        QString key_;
    };
    Property operator[](const QString& key) { return Property(*this, key); }

private:
    bool ensureOpen();
    void writeOut();

    std::shared_ptr<Storage> storage_;
    bool open_ = false;
    Json items_ = Json::object();
};

}  // namespace caldmere
