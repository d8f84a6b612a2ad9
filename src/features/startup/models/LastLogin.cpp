/*
 * Converts the last-login record to and from its stored map and serves it from a one-record cache.
 * Readers go through current(), which asks the local store only while the cache is empty. A save
 * replaces the cached record and the stored one together, and a logout mark is a read, a change
 * and a save.
 */
#include "features/startup/models/LastLogin.h"

#include "assets/LSObject.h"

namespace caldmere {

namespace {
const QString LoginTypeKey = QStringLiteral("loginType");
const QString LogoutTypeKey = QStringLiteral("logoutType");
const QString DataKey = QStringLiteral("data");
}  // namespace

LastLogin::LastLogin(const QVariantMap& stored)
    : loginType(stored.value(LoginTypeKey).toString()),
      logoutType(stored.value(LogoutTypeKey).toString()),
      data(stored.value(DataKey)) {}

QVariantMap LastLogin::toObject() const {
    return {{LoginTypeKey, loginType}, {LogoutTypeKey, logoutType}, {DataKey, data}};
}

QString LastLogin::toString() const {
    return QStringLiteral("LastLogin: logged in :") + loginType + QStringLiteral(", logged out:") + logoutType;
}

const LastLogin& LastLoginStore::current() const {
    // An invalid stored value gives the default record, so the cache is filled either way and the
    // returned reference is to a real record.
    if (!cached_) {
        const QVariant stored = LSObject::instance().getObject(LSObject::LAST_LOGIN);
        cached_ = stored.isValid() ? LastLogin(stored.toMap()) : LastLogin();
    }
    return *cached_;
}

LastLogin LastLoginStore::retrieve() { return current(); }

void LastLoginStore::save(const LastLogin& record) {
    cached_ = record;
    LSObject::instance().add(LSObject::LAST_LOGIN, record.toObject());
}

// An empty or unknown login type reads as "unknownType", an empty logout type as "logoutNone".
QString LastLoginStore::loginType() const {
    const QString& type = current().loginType;
    for (const QString& known : {GUEST_TYPE, ZURVO_TYPE, FACEBOOK_TYPE, TAVLO_TYPE})
        if (type == known) return type;
    return UNKNOWN_TYPE;
}

QString LastLoginStore::logoutType() const {
    const QString& type = current().logoutType;
    return type.isEmpty() ? LOGOUT_NONE : type;
}

void LastLoginStore::saveLogoutType(const QString& logoutType) {
    // Starts from a copy of the current record so that the login type and the data survive the
    // change of the logout type.
    LastLogin record = current();
    record.logoutType = logoutType;
    save(record);
}

}  // namespace caldmere
