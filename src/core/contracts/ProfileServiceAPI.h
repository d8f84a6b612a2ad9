#pragma once
// The names on the wire of the game server's profile service. Beside each method: the arguments
// sent with it, in order. Three differ from the client's operation names (friend invites and the
// two settings calls).

#include <QString>

namespace caldmere {

struct ProfileServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("ProfileService");
    // user id (alone or inside a batch)
    static inline const QString GET_PROFILE = QStringLiteral("getProfile");
    // user id
    static inline const QString GET_DAILY_BONUS_STATUS = QStringLiteral("getDailyBonusStatus");
    // user id
    static inline const QString CLAIM_DAILY_BONUS = QStringLiteral("claimDailyBonus");
    // user id
    static inline const QString GET_ACHIEVEMENTS = QStringLiteral("getAchievements");
    // user id
    static inline const QString GET_CITY_COLLECTIONS = QStringLiteral("getCityCollections");
    // user id; the limit, only when above 0
    static inline const QString GET_FRIENDS = QStringLiteral("getFriends");
    // user id
    static inline const QString GET_LEVELS = QStringLiteral("getLevels");
    // user id
    static inline const QString GET_MESSAGES = QStringLiteral("getMessages");
    // the Facebook ids (a list); Facebook request id
    static inline const QString REGISTER_FRIENDS_INVITE = QStringLiteral("registerFriendInvites");
    // user id, or nothing for an empty one
    static inline const QString GET_POWER_UPS = QStringLiteral("getPowerups");
    // tutorial type; user id
    static inline const QString SKIP_TUTORIAL = QStringLiteral("skipTutorial");
    // tutorial type; user id
    static inline const QString COMPLETE_TUTORIAL = QStringLiteral("completeTutorial");
    // user id
    static inline const QString GET_ONLINE_FRIENDS_IDS = QStringLiteral("getOnlineFriendIds");
    // user id
    static inline const QString GET_STORIES = QStringLiteral("getStories");
    // e-mail address; user id
    static inline const QString UPDATE_EMAIL = QStringLiteral("updateEmail");
    // the settings (an object); user id
    static inline const QString SAVE_SETTINGS = QStringLiteral("saveClientSettings");
    // user id
    static inline const QString GET_SETTINGS = QStringLiteral("getClientSettings");
};

}  // namespace caldmere
