#pragma once
// The names of the host page's script, where the game runs inside a web page. Every call goes
// through one entry point with three arguments: the name of the page operation, a list of
// parameters, and the name of the callback that the page calls back. On the device there is no
// page and no call is made.

#include <QString>

namespace caldmere {

class JavascriptAPI {
    static inline const QString EVENT_TRACKING = QStringLiteral("eventtracking.app.");

public:
    // The entry point.
    static inline const QString VELKA_APP_FLASH_CALL = QStringLiteral("velka.app.flashCall");
    // The social network's dialog and graph functions; not called in this build.
    static inline const QString UI_FUNCTION = QStringLiteral("FB.ui");
    static inline const QString API_FUNCTION = QStringLiteral("FB.api");
    // Not called in this build.
    static inline const QString ASK_FRIENDS_PERMISSIONS = QStringLiteral("velka.facebook.askFriendsPermissions");

    // Event tracking; not called in this build.
    static inline const QString LOG_SIMPLE_EVENT = EVENT_TRACKING + QStringLiteral("logSimpleEvent");
    static inline const QString LOG_ENTER_CITY = EVENT_TRACKING + QStringLiteral("logEnterCity");
    static inline const QString LOG_FIRST_PLAY = EVENT_TRACKING + QStringLiteral("logFirstPlay");
    static inline const QString LOG_INITIATE_PURCHASE = EVENT_TRACKING + QStringLiteral("logInitiatePurchase");
    static inline const QString LOG_LEVEL_UP = EVENT_TRACKING + QStringLiteral("logLevelUp");
    static inline const QString LOG_NOT_ENOUGH_TOKENS = EVENT_TRACKING + QStringLiteral("logNotEnoughTokens");
    static inline const QString LOG_CARD_PURCHASE = EVENT_TRACKING + QStringLiteral("logCardPurchase");
    static inline const QString LOG_SKIP_TUTORIAL = EVENT_TRACKING + QStringLiteral("logSkipTutorial");
};

}  // namespace caldmere
