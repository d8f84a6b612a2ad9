#pragma once
// How the player last logged in and how that session ended, as kept under "lastLogin" in the
// local store. The login feature keeps it; start-up reads it for the login decision and marks the
// logout on it.

#include <QString>

namespace caldmere {

class ILastLogin {
public:
    static inline const QString UNKNOWN_TYPE = QStringLiteral("unknownType");
    static inline const QString GUEST_TYPE = QStringLiteral("guestType");
    static inline const QString FACEBOOK_TYPE = QStringLiteral("facebookType");
    static inline const QString ZURVO_TYPE = QStringLiteral("zurvoType");
    static inline const QString TAVLO_TYPE = QStringLiteral("tavloType");
    static inline const QString LOGOUT_NONE = QStringLiteral("logoutNone");
    static inline const QString LOGOUT_EXPLICIT = QStringLiteral("logoutExplicit");
    static inline const QString LOGOUT_IMPLICIT = QStringLiteral("logoutImplicit");

    virtual ~ILastLogin() = default;
    // The stored login, read again: "unknownType" and "logoutNone" when nothing is stored.
    virtual QString loginType() const = 0;
    virtual QString logoutType() const = 0;
    // Stores the login with this logout type.
    virtual void saveLogoutType(const QString& logoutType) = 0;
};

}  // namespace caldmere
