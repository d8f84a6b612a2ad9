#pragma once
// The Facebook settings of the build and the text helpers of the Facebook features: Graph paths,
// Open Graph object links, feed-post texts and the encoded card of a bingo story. The addresses
// and the namespace come from the settings, handed in once when the context is configured.

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace caldmere {

class CardNumberVO;
class ISessionModel;
class Settings;

class FBSupport {
public:
    FBSupport() = delete;

    static inline const QString REQUIRED_PERMISSIONS = QStringLiteral("email,user_birthday,user_friends");

    static void useSettings(const Settings& settings);
    // The Graph API's base address, ending in "/".
    static QString FACEBOOK_API_URL();
    static QString OG_NAMESPACE();
    static QString OG_OBJECT_LINK_HOST();

    // Kept for the Facebook service, which hands it in once.
    static void initStaticReferences(std::shared_ptr<ISessionModel> sessionModel);

    static QString getAbsoluteObjectLink(const QString& path);
    static QString getAbsoluteAppActionGraphPath(const QString& action);
    static QString getFeedPostGraphPath() { return QStringLiteral("me/feed"); }
    static QString getAppName() { return QStringLiteral("Caldmere"); }
    static QString getAppLink();
    static QString getLevelupImageLink();
    static QString getPlaceImageLink(quint32 place);
    static QString getPlaceString(quint32 place);
    static QString replacePlayerToken(const QString& text, const QString& name);
    static QString replacePlaceToken(const QString& text, quint32 place);
    static QString firstName(const QVariantMap& user);
    static QString possessivePronoun(const QVariantMap& user);
    // "/ts/SECONDS/tso/MINUTES_EAST"; the time zone is the local one unless given.
    static QString getURLTimestampSubstring(const QDateTime& date);
    static QString getURLTimestampSubstring(const QDateTime& date, int utcOffsetSeconds);
    static QString getEncodedCard(const std::vector<std::shared_ptr<CardNumberVO>>& squares);
};

}  // namespace caldmere
