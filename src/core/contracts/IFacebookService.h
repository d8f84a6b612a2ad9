#pragma once
// Facebook: dialogs, feed posts and Open Graph actions. The operations whose names begin with
// `on` complete another operation: they take its reply, if any, and only log it.

#include "core/contracts/ServiceHandlers.h"

#include <memory>
#include <vector>

namespace caldmere {

class FacebookFeedpostDTO;
class StoryDTO;

class IFacebookService {
public:
    using GrantHandler = std::function<void(bool granted)>;

    virtual ~IFacebookService() = default;

    // The bingo action for a winning card.
    virtual void opengraphBingo(const std::vector<qint32>& cardNumbers) = 0;
    // On the device the handler receives an empty record at once.
    virtual void getFriendsList(ResultHandler handler) = 0;
    virtual void onOpengraphBingo(const Json& reply = nullptr) = 0;
    // The feed post and the action for a level reached.
    virtual void postLevelup(qint32 level) = 0;
    virtual void onFeedpostLevelup(const Json& reply = nullptr) = 0;
    virtual void onOpengraphLevelup(const Json& reply = nullptr) = 0;
    // Only logs on the device.
    virtual void reportCollectedDailyBonus() = 0;
    virtual void onReportCollectedDailyBonus(const Json& reply = nullptr) = 0;
    // The visit and unlock actions for a city.
    virtual void visitUnlockCityOG(qint32 cityId) = 0;
    virtual void onVisitUnlockCityOG(const Json& reply = nullptr) = 0;
    // The earn action for a collection item.
    virtual void earnCollectionItemOG(qint32 cityId, qint32 itemId, const QString& itemName,
                                      const QString& description) = 0;
    // Does nothing on the device.
    virtual void earnCollectionItem(qint32 itemId) = 0;
    virtual void onEarnCollectionItemOG(const Json& reply = nullptr) = 0;
    // The callers pass the experience points.
    virtual void reportScore(qint32 score) = 0;
    virtual void onReportScore(const Json& reply = nullptr) = 0;
    // Does nothing on the device.
    virtual void reportAchievements(const Json& achievements) = 0;
    virtual void onReportAchievements(const Json& reply = nullptr) = 0;
    // The win action, and a feed post, for the place won.
    virtual void winnerOpenGraph(qint32 place) = 0;
    virtual void winnerFeedPost(qint32 place) = 0;
    // The request dialog with the invitation text; an empty recipient text does nothing.
    virtual void inviteFriends(const QString& recipientIds, ResultHandler handler) = 0;
    // The gift request dialog: the handler receives `request` and `to` on success, else
    // `error_code` and `error_message`.
    virtual void sendGift(const QString& recipientIds, const QString& giftObjectId, const QString& message,
                          ResultHandler handler) = 0;
    // A feed post asking friends for a gift.
    virtual void requestGift(const std::shared_ptr<FacebookFeedpostDTO>& feedpost, ResultHandler handler) = 0;
    // The share dialog for a story of the scripture-themed edition: the handler receives `data` on
    // success, else `error_code` and `error_message`.
    virtual void shareVerse(const std::shared_ptr<StoryDTO>& story, ResultHandler handler) = 0;
    // The daily prize action.
    virtual void dpgOpenGraph(const QString& prizeId) = 0;
    // Do nothing on the device.
    virtual void triggerVideoAd() = 0;
    virtual void triggerInterstitial() = 0;
    // An event of the web platform; does nothing on the device.
    virtual void fireVelkaEvent(const QString& eventName, const Json& data = nullptr) = 0;
    // Refreshes the session's permissions; the handler receives an empty list.
    virtual void getPermissions(ResultHandler handler) = 0;
    // Asks for the "user_friends" read permission.
    virtual void askFriendsPermissions(GrantHandler handler) = 0;
};

}  // namespace caldmere
