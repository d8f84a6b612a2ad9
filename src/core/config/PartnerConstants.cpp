/*
 * Fills a TavloConstants from the deployment's settings: both OAuth2 endpoints hang off one fixed
 * host, while the redirect is derived from the configured game server address.
 */
#include "core/config/PartnerConstants.h"

#include <QUrl>

namespace caldmere {

namespace {
const QString tavloHost = QStringLiteral("https://www.tavlo.example");

QString settingOrUnset(const Settings& settings, const QString& name) {
    return settings.has(name) ? settings.text(name) : QString();
}

// The scheme, host and port of an address; empty when it has no host.
QString originOf(const QString& address) {
    const QUrl url(address);
    // A bare host name without a scheme parses as a path, so its host is empty and it counts as
    // having no origin.
    if (!url.isValid() || url.host().isEmpty()) return QString();
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::StripTrailingSlash);
}
}  // namespace

TavloConstants TavloConstants::fromSettings(const Settings& settings) {
    TavloConstants constants;
    constants.CLIENT_ID = settingOrUnset(settings, QStringLiteral("tavloClientId"));
    constants.OAUTH2_AUTH_ENDPOINT = tavloHost + QStringLiteral("/oauth/auth");
    constants.OAUTH2_TOKEN_ENDPOINT = tavloHost + QStringLiteral("/oauth/v2/token");
    // The redirect lives on the game server's own host.
    const QString server = originOf(settings.text(QStringLiteral("serverUrl")));
    // Without this test an unusable server address would leave the redirect as a bare path; as it
    // is, the field stays a null string.
    if (!server.isEmpty()) constants.OAUTH2_REDIRECT = server + QStringLiteral("/tavlo/oauth-redirect");
    constants.OAUTH2_SCOPES = QStringLiteral("profile invite miniblog payment topup credit");
    constants.GA_TRACKING_ID = settingOrUnset(settings, QStringLiteral("tavloTrackingId"));
    return constants;
}

}  // namespace caldmere
