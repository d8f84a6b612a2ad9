#pragma once
// The settings of outside services: the rating prompt, Facebook and the partner network Tavlo.

#include "platform/Settings.h"

namespace caldmere {

struct RatingConstants {
    // No store application id is handed to the rating prompt.
    static inline const QString appID;
    static inline const QString RATE_NOW = QStringLiteral("Rate Now");
    static inline const QString NOT_NOW = QStringLiteral("Not Now");
    static inline const QString NOT_THIS_VERSION = QStringLiteral("Not ever for this version");
    static inline const QString GO_TO_RATING = QStringLiteral("Go to Rating");
    static inline const QString PROVIDE_FEEDBACK = QStringLiteral("Provide Feedback");
    static constexpr bool IS_VALID_PLATFORM = true;

    // The prompt's title and message, from the application's name.
    static QString ratingPrompt(const QString& appName) { return QStringLiteral("Rate ") + appName; }
    static QString ratingRequest(const QString& appName) {
        return QStringLiteral("If you enjoy ") + appName + QStringLiteral(", please rate it 5 stars!");
    }
};

struct FacebookConstants {
    // Most recipients of one invitation or gift request.
    static constexpr qint32 MAX_FRIENDS_PER_REQUEST = 50;
    static constexpr qint32 TOKENS_PER_INVITE = 5;
    static constexpr qint32 COINS_PER_INVITE_TO_SLOTS = 10000;
    // The game's page on Facebook's application canvas.
    static inline const QString APP_URL = QStringLiteral("https://apps.facebook.com/caldmerebingo/");
};

// The partner network of another edition; this build reads only its feed-post keys.
struct TavloConstants {
    static inline const QString CURRENCY_NAME = QStringLiteral("Tav Coins");
    static constexpr quint32 MAX_INVITATIONS_PER_REQUEST = 10;
    static constexpr quint32 MAX_FRIENDS_PER_REQUEST = 10;
    static inline const QString FEEDPOST_LEVEL_UP = QStringLiteral("FEEDPOST_LEVEL_UP");
    static inline const QString FEEDPOST_WINPLACE = QStringLiteral("FEEDPOST_WINPLACE");
    static inline const QString FEEDPOST_SEND_ONE_KEY = QStringLiteral("FEEDPOST_SEND_ONE_KEY");
    static inline const QString FEEDPOST_SEND_POWER_UP = QStringLiteral("FEEDPOST_SEND_POWER_UP");

    // The OAuth2 settings, each looked up by its own name; a name the table lacks stays unset.
    QString CLIENT_ID;
    QString OAUTH2_AUTH_ENDPOINT;
    QString OAUTH2_TOKEN_ENDPOINT;
    QString OAUTH2_REDIRECT;
    QString OAUTH2_SCOPES;
    // The web-analytics property of that edition.
    QString GA_TRACKING_ID;

    // The client id and the analytics id are the deployment's settings, not built in.
    static TavloConstants fromSettings(const Settings& settings);
};

}  // namespace caldmere
