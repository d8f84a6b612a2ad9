#pragma once
// The names on the wire of the game server's login service. Most logins take their values from
// the launch globals rather than from the caller.

#include <QString>

namespace caldmere {

struct LoginServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("LoginService");
    // Facebook access token; the extra values (a list), only when there are any
    static inline const QString LOGIN_AS_FACEBOOK_USER = QStringLiteral("loginAsFacebookUser");
    // user name; device id; avatar id
    static inline const QString LOGIN_AS_GUEST = QStringLiteral("loginAsGuest");
    // device id
    static inline const QString GET_ACCOUNT = QStringLiteral("getAccount");
    // the portal's session text
    static inline const QString LOGIN_AS_QEB_USER = QStringLiteral("loginAsQebUser");
    // the web portal's session text
    static inline const QString LOGIN_AS_ZURVO_USER = QStringLiteral("loginAsZurvoUser");
    // three texts
    static inline const QString LOGIN_AS_ZURVO_MOBILE_USER = QStringLiteral("loginAsZurvoMobileUser");
    // standalone session id; login type; affiliate campaign id
    static inline const QString LOGIN_AS_STANDALONE_USER = QStringLiteral("loginAsStandaloneUser");
    // two texts
    static inline const QString PAIR_WITH_SECONDARY_DEVICE = QStringLiteral("pairWithSecondaryDevice");
    // The partner network's methods; the login service has no operation for them.
    static inline const QString REQUEST_TAVLO_TOKEN = QStringLiteral("exchangeTavloAuthCodeToToken");
    static inline const QString LOGIN_AS_TAVLO_USER = QStringLiteral("loginAsTavloUser");
    static inline const QString CONVERT_GUEST_TO_TAVLO_USER = QStringLiteral("convertGuestAccountToTavlo");
};

}  // namespace caldmere
