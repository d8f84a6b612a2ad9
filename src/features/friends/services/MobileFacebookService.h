#pragma once
// The one way the game reaches Facebook on the device. It publishes Open Graph actions by raising
// them on the bus for the Open Graph poster, queues feed posts and the score on the Graph request
// queue, opens the extension's request and share dialogs and hands each answer back, and refreshes
// or asks for the friends permission. It never asks whether the player is a Facebook player: the
// callers decide, except that nothing is posted for a player who is not a Facebook player. One
// pending answer per kind of dialog; a second call of a kind replaces it.

#include "core/contracts/IFacebookService.h"
#include "core/util/Actor.h"

#include <QMetaObject>
#include <QVariantMap>

namespace caldmere {

class Clock;
class Facebook;
struct FacebookRequestDialog;
class FBGraphQueue;
class IProfileModel;

class MobileFacebookService : public IFacebookService, public Actor {
public:
    static inline const QString PUBLISH_PERMISSION = QStringLiteral("publish_actions");
    static inline const QString FRIENDS_PERMISSION = QStringLiteral("user_friends");
    static inline const QString GIFT_DIALOG_TITLE = QStringLiteral("Send Gift?");

    ~MobileFacebookService() override;

    void opengraphBingo(const std::vector<qint32>& cardNumbers) override;
    void getFriendsList(ResultHandler handler) override;
    void onOpengraphBingo(const Json& reply = nullptr) override;
    void postLevelup(qint32 level) override;
    void onFeedpostLevelup(const Json& reply = nullptr) override;
    void onOpengraphLevelup(const Json& reply = nullptr) override;
    void reportCollectedDailyBonus() override;
    void onReportCollectedDailyBonus(const Json& reply = nullptr) override;
    void visitUnlockCityOG(qint32 cityId) override;
    void onVisitUnlockCityOG(const Json& reply = nullptr) override;
    void earnCollectionItemOG(qint32 cityId, qint32 itemId, const QString& itemName,
                              const QString& description) override;
    void earnCollectionItem(qint32 itemId) override;
    void onEarnCollectionItemOG(const Json& reply = nullptr) override;
    void reportScore(qint32 score) override;
    void onReportScore(const Json& reply = nullptr) override;
    void reportAchievements(const Json& achievements) override;
    void onReportAchievements(const Json& reply = nullptr) override;
    void winnerOpenGraph(qint32 place) override;
    void winnerFeedPost(qint32 place) override;
    void inviteFriends(const QString& recipientIds, ResultHandler handler) override;
    void sendGift(const QString& recipientIds, const QString& giftObjectId, const QString& message,
                  ResultHandler handler) override;
    void requestGift(const std::shared_ptr<FacebookFeedpostDTO>& feedpost, ResultHandler handler) override;
    void shareVerse(const std::shared_ptr<StoryDTO>& story, ResultHandler handler) override;
    void dpgOpenGraph(const QString& prizeId) override;
    void triggerVideoAd() override;
    void triggerInterstitial() override;
    void fireVelkaEvent(const QString& eventName, const Json& data = nullptr) override;
    void getPermissions(ResultHandler handler) override;
    void askFriendsPermissions(GrantHandler handler) override;

    // The invitation's text: "Come play NAME with me!".
    static QString invitationMessage();

private:
    using Handler = void (MobileFacebookService::*)(const Json&);
    bool mayPost() const;
    void postAction(const QString& action, const QString& objectType, const QString& objectPath, Handler handler);
    void queueFeedPost(const QVariantMap& fields, Handler handler);
    // Opens the request dialog; its answer goes to the callback in `slot`.
    void openRequestDialog(const FacebookRequestDialog& dialog, ResultHandler* slot);
    void dropDialogListeners();

    Inject<Facebook> facebook;
    Inject<FBGraphQueue> graphQueue;
    Inject<IProfileModel> profileModel;
    Inject<Clock> clock;

    ResultHandler inviteSlot_, giftSlot_, giftRequestSlot_, shareSlot_, permissionsSlot_;
    GrantHandler friendsPermissionSlot_;
    std::vector<QMetaObject::Connection> dialogListeners_, shareListeners_, refreshListeners_, askListeners_;
};

}  // namespace caldmere
