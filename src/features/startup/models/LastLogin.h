#pragma once
// How the player last logged in and how that session ended, kept across runs under "lastLogin" in
// the local store as {loginType, logoutType, data}. The game-server logins write a fresh record;
// logout-and-reset marks the logout on it; the login decision, the login screen, logout and the
// automatic re-login read it.

#include "core/contracts/ILastLogin.h"

#include <QVariant>
#include <optional>

namespace caldmere {

class LastLogin {
public:
    static inline const QString GUEST_TYPE = ILastLogin::GUEST_TYPE;
    static inline const QString ZURVO_TYPE = ILastLogin::ZURVO_TYPE;
    static inline const QString FACEBOOK_TYPE = ILastLogin::FACEBOOK_TYPE;
    static inline const QString TAVLO_TYPE = ILastLogin::TAVLO_TYPE;
    static inline const QString UNKNOWN_TYPE = ILastLogin::UNKNOWN_TYPE;
    static inline const QString LOGOUT_EXPLICIT = ILastLogin::LOGOUT_EXPLICIT;
    static inline const QString LOGOUT_IMPLICIT = ILastLogin::LOGOUT_IMPLICIT;
    static inline const QString LOGOUT_NONE = ILastLogin::LOGOUT_NONE;

    // Nothing known: "unknownType" and "logoutNone".
    LastLogin() = default;
    // From a stored record: a key it lacks leaves that field empty.
    explicit LastLogin(const QVariantMap& stored);

    QString loginType = UNKNOWN_TYPE;
    QString logoutType = LOGOUT_NONE;
    QVariant data;

    // The stored form: exactly the three keys.
    QVariantMap toObject() const;
    QString toString() const;
};

// Keeps the run's one LastLogin: read from the store on first use, replaced by every save. Readers
// after a save see the saved record without reading the store again.
class LastLoginStore : public ILastLogin {
public:
    // The cached record, else the stored one, else a fresh one; never nothing.
    LastLogin retrieve();
    // Makes the record the cached one and writes it through at once.
    void save(const LastLogin& record);

    QString loginType() const override;
    QString logoutType() const override;
    void saveLogoutType(const QString& logoutType) override;

private:
    mutable std::optional<LastLogin> cached_;
    const LastLogin& current() const;
};

}  // namespace caldmere
